/*
 * Plays the real app for tests by tapping clips by name, as a player would. restart() replaces the
 * whole run but keeps the data folder, which is how saved progress gets from one run to the next.
 */
#include "tests/support/run.h"

#include "platform/art_folder.h"

namespace fivedoors {

Library& realArt() {
  static Library library(artFolder());
  return library;
}

Play::Play(int slot) : slot_(slot) {
  restart();
  touch("play_btn");
  touch("next_btns");
}

Play::Play(int slot, const Record& record) : slot_(slot) {
  restart();
  for (const auto& [key, value] : record) game().facts.so().write(key, value);
  // The restart below kills the app without saving, so the record must be written out first.
  game().facts.so().flush();
  restart();
  touch("loadbtn");
}

void Play::touch(std::string_view name) {
  const std::optional<Point> point = tapPoint(driver().stage.top(), name);
  if (!point) throw Stuck("no tap reaches " + std::string(name));
  driver().tap(*point);
}

void Play::restart() {
  run_ = std::make_unique<AppRun>(data());
  chooseGame(driver(), slot_);
  player_ = std::make_unique<Player>(driver());
}

void Play::saveAndResume() {
  device().raise(DeviceEvent::key);
  restart();
  touch("loadbtn");
}

}  // namespace fivedoors
