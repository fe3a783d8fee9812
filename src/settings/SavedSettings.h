// SPDX-License-Identifier: MIT
#pragma once
// Everything the game remembers between runs: every saved key with its type and the value it
// reads as when absent. Read and write them only through these definitions; a new setting is a
// new line here.
#include "platform/storage/SavedKey.h"

namespace saved {

// The star balance, the game's one currency. Change it only through saved::addStars.
inline const eng::SavedInt star{"star", 0};
// The board of the next Snakes & Ladders match: 0, 1 or 2 (any other value has no snakes or ladders).
inline const eng::SavedInt SelectedBoard{"SelectedBoard", 0};
// 1 once character n (8 and up; 0 to 7 are free) or board n (1 and 2; 0 is free) is bought.
inline const eng::SavedIntFamily isPlayerUnlock{"isPlayerUnlock", 0};
inline const eng::SavedIntFamily isBoardUnlock{"isBoardUnlock", 0};
// "PopON" while a pause, game-over, win, rate-us or share panel is open, "PopOFF" otherwise;
// empty (neither) until a screen first writes it. Written only through AdInfo::SetStringTo.
inline const eng::SavedText PopStatus{"PopStatus", ""};
// "IntON" from an interstitial request until it closes or play resumes, "IntOFF" otherwise.
inline const eng::SavedText IntStatus{"IntStatus", ""};
// The words those two flags hold: code writes and compares these, never the text.
struct FlagWord {
    const char* text;
    const eng::SavedText& flag;
    bool held() const { return flag.get() == text; }
};
inline const FlagWord PopON{"PopON", PopStatus}, PopOFF{"PopOFF", PopStatus};
inline const FlagWord IntON{"IntON", IntStatus}, IntOFF{"IntOFF", IntStatus};
inline const FlagWord* const flagWords[] = {&PopON, &PopOFF, &IntON, &IntOFF};
// The consent answer: 0 personalised ads, 1 non-personalised, -1 not asked yet (the prompt
// shows). An ad request treats "not asked yet" as 0.
inline const eng::SavedInt npa{"npa", -1};
// Counters, each only ever raised by one.
inline const eng::SavedInt GameStartLudo{"GameStartLudo", 0};
inline const eng::SavedInt GameStartSnake{"GameStartSnake", 0};
inline const eng::SavedInt GameOverLudo{"GameOverLudo", 0};
inline const eng::SavedInt GameOverSnake{"GameOverSnake", 0};
inline const eng::SavedInt RateUsClosed{"RateUsClosed", 0};
inline const eng::SavedInt RateUsOpenLink{"RateUsOpenLink", 0};
inline const eng::SavedInt RateUsFeedback{"RateUsFeedback", 0};
// The switches: 1 is off. "Mute" silences everything; "MUSIC" stops the music (any other value
// plays it); "SOUND" only changes the sound switch's picture.
inline const eng::SavedInt Mute{"Mute", 0};
inline const eng::SavedInt MUSIC{"MUSIC", 0};
inline const eng::SavedInt SOUND{"SOUND", 0};
// Who plays each Ludo colour: "person", "easy", "normal" or "hard" (a computer at that level).
inline const eng::SavedText LudoSeatRED{"LudoSeatRED", "person"};
inline const eng::SavedText LudoSeatBLUE{"LudoSeatBLUE", "person"};
inline const eng::SavedText LudoSeatGREEN{"LudoSeatGREEN", "person"};
inline const eng::SavedText LudoSeatYELLOW{"LudoSeatYELLOW", "person"};
// The names typed for the seats (Ludo: by colour, 0 Red, 1 Green, 2 Blue, 3 Yellow; Snakes &
// Ladders: seats 0 to 7); empty: the seat keeps its short default. Read through SeatNames.h.
inline const eng::SavedTextFamily LudoName{"LudoName", ""};
inline const eng::SavedTextFamily SnakeName{"SnakeName", ""};
// 1: a Ludo roll that leaves exactly one move plays it by itself; 0 (off) waits for the press.
inline const eng::SavedInt LudoAutoMove{"LudoAutoMove", 0};
// How fast a match plays, in both games: 1, 2 or 4 times the normal pace.
inline const eng::SavedInt GameSpeed{"GameSpeed", 1};
// Each game's match in progress as it stood after its last completed move, so that a killed app
// goes on with it (a JSON text); empty when there is none.
inline const eng::SavedText SavedMatchLudo{"SavedMatchLudo", ""};
inline const eng::SavedText SavedMatchSnake{"SavedMatchSnake", ""};

}  // namespace saved
