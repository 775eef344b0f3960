#pragma once

// The save ids of the first level and of the variants that it has had.
inline constexpr const char* LEVEL1_KEY = "Level1";
inline constexpr const char* LEVEL1_CUTSCENE_KEY = "Level1Cutscene";
inline constexpr const char* LEVEL1_CUTSCENE_ALT_KEY = "Level1CutsceneAlt1";
inline constexpr const char* LEVEL1_ZORI_REDESIGN_KEY = "Level1ZoriRedesign";
inline constexpr const char* LEVEL1_ZORI_REDESIGN_ALT1_KEY = "Level1ZoriRedesignAlt1";
