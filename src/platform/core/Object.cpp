/*
 * Numbers objects from 1 and clears the shared life record when one dies, which turns its Refs
 * null; destruction requests go to the current Runtime, or nowhere without one.
 */
#include "platform/core/Object.h"

#include "platform/core/Runtime.h"

namespace {
uint64_t NextObjectId() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Object::Object() : life_(std::make_shared<ObjectLife>()), id_(NextObjectId()) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

void Object::Destroy(Object* object) { Destroy(object, 0.0f); }

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object || !Runtime::Exists()) return;
    Runtime::Current().RequestDestroy(object, delaySeconds);
}
