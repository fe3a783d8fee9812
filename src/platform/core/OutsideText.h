// SPDX-License-Identifier: MIT
#pragma once
// Checks for text that comes from outside the game (command line, injected push data): keys
// are short identifiers, values printable and bounded. The answer is empty when fine, else the
// reason, for the refusal's log line.
#include <string>

namespace eng {

constexpr size_t kMaxKeyLength = 64;
constexpr size_t kMaxValueLength = 1024;

std::string checkKey(const std::string& key);
std::string checkValue(const std::string& value, size_t maxLength = kMaxValueLength);

// Outside text as it may appear inside a message: control characters written as escapes (\n,
// \x1b) so that a value cannot break or forge a line, and a long value shortened. Text that is
// printable already comes back as it was, so a message escaped twice reads the same.
std::string printable(const std::string& text, size_t maxLength = 80);

}  // namespace eng
