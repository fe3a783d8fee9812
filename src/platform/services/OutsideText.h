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

}  // namespace eng
