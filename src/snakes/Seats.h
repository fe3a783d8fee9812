// SPDX-License-Identifier: MIT
#pragma once
// How many play one Snakes & Ladders match.
namespace snakes {

// Seats of a match (each a person or the computer), and so its ranks and podium places.
inline constexpr int kSeats = 8;

}  // namespace snakes
