#include "AudioClip.h"
#include <map>

namespace eng {

namespace {
std::map<std::string, ClipPtr>& table() {
    static std::map<std::string, ClipPtr> t;
    return t;
}
}  // namespace

ClipPtr Clips::get(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second;
}

ClipPtr Clips::add(const std::string& name, std::vector<float> samples) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->samples = std::move(samples);
    table()[name] = c;
    return c;
}

}  // namespace eng
