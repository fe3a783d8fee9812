#include "Fields.h"
#include "Component.h"
#include "GameObject.h"

namespace eng {

Json fieldValue(const GameObject* o) { return o ? Json(pathOf(o)) : Json(nullptr); }
Json fieldValue(const Component* c) { return c ? Json(pathOf(c->object())) : Json(nullptr); }
Json fieldValue(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
Json fieldValue(const Vec2& v) { return Json::array({v.x, v.y}); }
Json fieldValue(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
// Sprites and clips show by name; their overloads live with them in render/ and audio/.

}  // namespace eng
