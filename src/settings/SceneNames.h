// SPDX-License-Identifier: MIT
#pragma once
// Every scene of the game, by name, in one list. `LS_SCENES(X)` calls `X(builder, "name")` once a
// scene: the registration (each name with its layout function `layouts::builder`), the `--scene`
// check and the constants below all expand from it. Open a scene through its constant, never by
// writing its name.
#define LS_SCENES(X)                                                                           \
    X(Splash_HOME, "Splash_HOME")           /* countdown loader in front of the home screen */ \
    X(HOME, "HOME")                         /* home screen: the two games, the exit dialog */  \
    X(Splash_MenuLudo, "Splash_MenuLudo")   /* countdown loader in front of the Ludo menu */   \
    X(MENU_Ludo, "MENU_Ludo")               /* Ludo setup: 2, 3 or 4 players */                \
    X(GAME_Ludo, "GAME_Ludo")               /* Ludo match */                                   \
    X(Splash_MenuSnake, "Splash_MenuSnake") /* countdown loader in front of the Snakes menu */ \
    X(MENU_Snake, "MENU_Snake")             /* Snakes & Ladders menu */                        \
    X(GAME_Snake, "GAME_Snake")             /* Snakes & Ladders setup and match */             \
    X(SNAKE_Shop, "SNAKE_Shop")             /* shop */                                         \
    X(MatchStats, "MatchStats")             /* statistics: kept matches and their records */   \
    X(FillBarLoader, "Splash")              /* the fill-bar loader */                          \
    X(FillBarHome, "_HOME")                 /* its target: the home screen under a second name */

namespace scene {

#define LS_SCENE_CONSTANT(builder, name) inline constexpr char builder[] = name;
LS_SCENES(LS_SCENE_CONSTANT)
#undef LS_SCENE_CONSTANT

// Every scene name, in the order of the list.
#define LS_SCENE_ENTRY(builder, name) builder,
inline constexpr const char* all[] = {LS_SCENES(LS_SCENE_ENTRY)};
#undef LS_SCENE_ENTRY

}  // namespace scene
