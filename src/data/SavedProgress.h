#pragma once
// Reading the player's progress integers, "LevelGamePlay" and "Tut", so that a damaged or edited
// save neither sends a player back into the tutorial nor opens a level the tables lack. A value
// that has to be read otherwise is kept first (DamagedSave) and its reading written back, both in
// one write scope, with one log line.
class SavedProgress {
 public:
  // The highest open level. Absent or 0 reads 1 and writes 1 back, as on a fresh install; a value
  // below 0 or a text that is not an integer also reads 1 (kept, logged, 1 written back). Values
  // above 60 stay as they are: 61 means every level has been won.
  static int ReadLevelGamePlay();
  // The tutorial stage. An integer reads as it is (absent 0; one outside 0 to 4 is left to the
  // tutorial, which reads it as done). A text that is not an integer reads 4, the tutorial done,
  // when the save shows progress ("LevelGamePlay" above 1 or any hero above level 1), else 0; that
  // reading is written back.
  static int ReadTut();
  // The save shows a player past the tutorial's start: a level won or a hero levelled up.
  static bool ShowsProgress();
};
