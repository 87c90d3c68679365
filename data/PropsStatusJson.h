#pragma once
// The props table (std::map<PropsType, bool>) as a trace writes it: {"Guide": true, "Slow": false}.
// Everyone who publishes the table registers the writer first; doing it twice is harmless.
class PropsStatusJson {
 public:
  static void Register();
};
