#pragma once
// The looks and scene values of everything a map part holds besides its hooks: pictures
// (tools/gen_map_objects.py paints them), sizes, sorting and how solid things bounce. The
// game scene hands one of these to RegisterMapObjectBuilders; the defaults are the game's,
// and docs/feel.md ("Objects the ball meets") gives the reasons.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/system/Math.h"
#include "gameplay/PictureChild.h"
#include "gameplay/SlicedBlock.h"

struct MapObjectLooks {
  using Picture = PictureChild::Picture;
  static constexpr float kPixelsPerUnit = 200.0f;  // every map-object picture

  // Out of line, so a temporary `MapObjectLooks{}` is one call (GCC 12 at -O2 otherwise warns
  // that an inlined default might be left half made).
  MapObjectLooks();

  struct Obstacle {
    SlicedBlock::Pictures block{{"Res/MapObjects/Block-Cap", kPixelsPerUnit},
                                {"Res/MapObjects/Block-Middle", kPixelsPerUnit}};
    Picture round{"Res/MapObjects/Stone", kPixelsPerUnit};
    // A clear knock off a block, not a trampoline: with the ball's own 0.2 a block gives
    // back a third of the speed it is struck with.
    float bounciness = 0.35f;
    float friction = 0.1f;
    // Smashed blocks drop through everything: the ball flies on through the gap it made.
    bool fallingHitsNothing = true;
  };

  // A lane: a translucent band with arrows along it, upright whatever the lane's length.
  struct Lane {
    SlicedBlock::Pictures band;
    Picture arrow;
    float arrowHeight = 0.55f;  // share of the lane's thickness
    float arrowSpacing = 0.8f;  // world units between arrows along the lane
  };

  struct Orb {
    Picture picture{"Res/MapObjects/Booster", kPixelsPerUnit};
    float pulseScale = 1.08f;  // a slow breath tells it apart from a hook
    float pulseSeconds = 0.9f;
  };

  struct Pickup {
    Picture picture;
    float size = 0.3f;
    Picture glow;  // the decoration hidden when it is collected
    float glowSize = 0.55f;
    // A coin turns on its upright axis now and then (squeezed to a sliver and back), which no
    // hook ever does; 0 keeps the picture still.
    float turnSeconds = 0.0f;
    float turnEverySeconds = 0.0f;
  };

  struct KeyLooks {
    Picture picture{"Res/MapObjects/Key", kPixelsPerUnit};
    float size = 0.46f;    // the picture's height
    float radius = 0.24f;  // the trigger: a little larger than the key, forgiving
    float bobHeight = 0.05f;
    float bobSeconds = 1.2f;
  };

  // One boss's own look (tools/gen_boss_art.py paints it): picked by the part's "Look".
  struct BossStyle {
    std::string name;
    SlicedBlock::Pictures body;
    SlicedBlock::Pictures flash;  // the body's white silhouette
    Picture face;
    Picture trim;              // repeated along the body; no sprite: none
    float trimSize = 0.3f;     // share of the thickness
    float trimY = 0.0f;        // its centre from the middle, share of the thickness
    float trimSpacing = 0.6f;  // world units
    float trimClear = 0.0f;    // no trim this close to the middle (the face, the bar)
    engine::Color pieces;      // the colour of the pieces it breaks into
  };

  struct BossLooks {
    std::vector<BossStyle> styles = DefaultStyles();  // the first is the default look
    float faceHeight = 0.72f;                         // share of the body's thickness
    Picture wince{"Res/Bosses/Wince", kPixelsPerUnit};
    Picture crack1{"Res/Bosses/Crack-1", kPixelsPerUnit};
    Picture crack2{"Res/Bosses/Crack-2", kPixelsPerUnit};
    float crackAt = 0.22f;  // the cracks' distance from the middle, share of the length
    Picture shard{"Res/Bosses/Shard", kPixelsPerUnit};
    float flashSeconds = 0.12f;
    float flashAlpha = 0.85f;
    float winceSeconds = 0.4f;
    // The bar stands just above the body, the text on it.
    Picture barTrack{"Res/MapObjects/HpBar-Track", kPixelsPerUnit};
    Picture barFill{"Res/MapObjects/HpBar-Fill", kPixelsPerUnit};
    engine::Vec2 barSize{1.8f, 0.26f};
    float barGap = 0.08f;
    float barFillInset = 0.04f;  // the fill sits this far inside the track
    float textSize = 0.2f;
    engine::Color textColor = engine::Color::White();
    engine::Color textOutline{0.18f, 0.16f, 0.31f, 1.0f};
    float textOutlineWidth = 0.025f;
    engine::ParticleSettings hitSparks = DefaultHitSparks();
    int hitSparkCount = 18;
    // The "-1" each hit lifts beside the bar.
    float minusSize = 0.34f;
    engine::Color minusColor{1.0f, 0.36f, 0.42f, 1.0f};
    float minusRise = 0.45f;
    float minusSeconds = 0.7f;
    // The break: pieces of the body from three places along it, and a ring of sparks.
    engine::ParticleSettings pieces = DefaultPieces();
    int piecesEach = 9;
    engine::ParticleSettings breakSparks = DefaultBreakSparks();
    float bounciness = 0.35f;

    const BossStyle* Style(std::string_view name) const;
    static std::vector<BossStyle> DefaultStyles();
    static engine::ParticleSettings DefaultHitSparks();
    static engine::ParticleSettings DefaultPieces();
    static engine::ParticleSettings DefaultBreakSparks();
  };

  Obstacle obstacle;
  Lane accelerateArea{{{"Res/MapObjects/Boost-Cap", kPixelsPerUnit}, {"Res/MapObjects/Boost-Middle", kPixelsPerUnit}},
                      {"Res/MapObjects/Boost-Arrow", kPixelsPerUnit}};
  // The slow lane's arrow picture is three thicknesses high: its arrows fill the middle
  // 0.55 and drips of tar hang below the lane.
  Lane decelerateArea{{{"Res/MapObjects/Slow-Cap", kPixelsPerUnit}, {"Res/MapObjects/Slow-Middle", kPixelsPerUnit}},
                      {"Res/MapObjects/Slow-Arrow", kPixelsPerUnit},
                      1.65f};
  Orb accelerateBall;
  // A coin is smaller than the smallest hook (0.24 across with its rim) and its glow stays
  // close, so that a row of coins never reads as a row of hooks.
  Pickup coin{
      {"Res/MapObjects/Coin", kPixelsPerUnit}, 0.22f, {"Res/MapObjects/Coin-Glow", kPixelsPerUnit}, 0.4f, 0.5f, 2.4f};
  Pickup slowDown{
      {"Res/MapObjects/SlowDown", kPixelsPerUnit}, 0.4f, {"Res/MapObjects/SlowDown-Glow", kPixelsPerUnit}, 0.72f};
  KeyLooks key;
  BossLooks boss;

  // Sorting: lanes behind blocks, pickups in front of both, texts and sparks on top.
  std::string layer = "Map";
  int laneOrder = 0;
  int blockOrder = 10;
  int pickupOrder = 20;
  std::string textLayer = "Text";
  std::string effectLayer = "Effect";
};
