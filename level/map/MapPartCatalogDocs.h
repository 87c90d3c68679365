#pragma once
// The catalog written out for people and for the editor: the class reference of
// docs/map-parts.md and Tiled's object types file (tools/mapparts/objecttypes.json), which
// gives every class its settings and defaults in Tiled's properties panel.
#include <string>

class MapPartCatalogDocs {
 public:
  // Markdown: the map's settings, then one section per class with a table of its settings.
  static std::string Markdown();
  // Tiled 1.8's object types as JSON text. Required settings carry a value the loader
  // refuses, so an object whose designer forgot them is reported.
  static std::string TiledObjectTypes();
};
