/*
 * Wraps the Java calls the publisher code needs on Android. The activity, the main thread's
 * handler and the ViewGroup class are looked up on first use and then shared. View removal is
 * packed into a runnable and posted to that handler, since Android views may be changed only on
 * the thread that owns them.
 */
#include "publisher/bw_utils.h"

#include "platform/core/engine.h"
#include "platform/core/screen.h"

namespace {

using Platform::JavaClass;
using Platform::JavaObject;

// Drops the cached Java objects so that a new engine run looks them up again.
const int kResetHook = Platform::Engine::AddInitHook([] {
    BWUtils::activity = JavaObject();
    BWUtils::mainHandler = JavaObject();
    BWUtils::classViewGroup = JavaObject();
});

bool IsViewGroup(const JavaObject& object) {
    if (object.isNull()) return false;
    return BWUtils::initViewGroupClass().Call("isInstance", object).AsBool();
}

}  // namespace

// An empty child is the sign to clear the whole group; RemoveAllViewsInViewGroup passes one on
// purpose.
void BWUtils::RemoveViewRunnable::Run() {
    if (child)
        parent.Call("removeView", child);
    else
        parent.Call("removeAllViews");
}

JavaObject BWUtils::GetActivity() {
    if (activity.isNull()) activity = JavaClass(PlayerClass).GetStatic("currentActivity").AsObject();
    return activity;
}

// Posting only queues the runnable, so its effect may not be there yet when this returns.
void BWUtils::RunInMainThread(const std::shared_ptr<BWRunnable>& runnable) {
    if (mainHandler.isNull()) {
        JavaObject looper = JavaClass("android.os.Looper").CallStatic("getMainLooper").AsObject();
        mainHandler = JavaObject::New("android.os.Handler", looper);
    }
    mainHandler.Call("post", runnable);
}

void BWUtils::ActionRunRannable(std::function<void()> action) {
    RunInMainThread(std::make_shared<ActionRunnable>(std::move(action)));
}

void BWUtils::RemoveFromSuperView(const JavaObject& view) {
    if (view.isNull()) return;
    JavaObject parent = view.Call("getParent").AsObject();
    // The parent is found now but the removal runs later. A view without a parent, or whose parent
    // is not a ViewGroup, is left alone.
    if (IsViewGroup(parent)) RunInMainThread(std::make_shared<RemoveViewRunnable>(parent, view));
}

void BWUtils::RemoveAllViewsInViewGroup(const JavaObject& group) {
    if (IsViewGroup(group)) RunInMainThread(std::make_shared<RemoveViewRunnable>(group, JavaObject()));
}

JavaObject BWUtils::initViewGroupClass() {
    if (classViewGroup.isNull())
        classViewGroup = JavaClass("java.lang.Class").CallStatic("forName", "android.view.ViewGroup").AsObject();
    return classViewGroup;
}

// A null map gives nullopt, while an empty one gives an empty dictionary, so callers can tell them
// apart.
std::optional<std::map<std::string, std::string>> BWUtils::ConvertJavaMapToDictionary(const JavaObject& map) {
    if (map.isNull()) return std::nullopt;
    std::map<std::string, std::string> out;
    JavaObject iterator = map.Call("entrySet").AsObject().Call("iterator").AsObject();
    while (iterator && iterator.Call("hasNext").AsBool()) {
        JavaObject entry = iterator.Call("next").AsObject();
        std::string key = entry.Call("getKey").AsString();
        // toString lets values of other types through: an Integer 5 becomes "5".
        out[key] = entry.Call("getValue").AsObject().Call("toString").AsString();
    }
    return out;
}

// Milliseconds since the device booted, sleep included; useful for intervals, not for dates.
int64_t BWUtils::GetSystemClockElapsedRealtime() {
    return JavaClass("android.os.SystemClock").CallStatic("elapsedRealtime").AsLong();
}

// A square screen does not count as landscape.
bool BWUtils::IsLandScreen() { return Platform::Screen::width() > Platform::Screen::height(); }
