#include "Fields.h"
#include "Component.h"
#include "GameObject.h"
#include "../render/Sprite.h"
#include "../audio/AudioClip.h"

namespace eng {

Json fieldValue(const GameObject* o) { return o ? Json(pathOf(o)) : Json(nullptr); }
Json fieldValue(const Component* c) { return c ? Json(pathOf(c->object())) : Json(nullptr); }
Json fieldValue(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
Json fieldValue(const Vec2& v) { return Json::array({v.x, v.y}); }
Json fieldValue(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
Json fieldValue(const std::shared_ptr<Sprite>& s) { return s ? Json(s->name) : Json(nullptr); }

Json fieldValue(const std::shared_ptr<const AudioClip>& c) { return c ? Json(c->name) : Json(nullptr); }

}  // namespace eng
