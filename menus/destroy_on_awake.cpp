/*
 * Destroys the whole game object, not just this component.
 */
#include "menus/destroy_on_awake.h"

#include "platform/core/game_object.h"

void DestroyOnAwake::Awake() { Platform::Object::Destroy(gameObject()); }
