#pragma once
// BWUtils: the plumbing the channel adapters use to reach the app's Java
// side: the current activity, work posted to Android's UI thread, a few
// view operations and small conversions.
//
// Work for Android views must run on the UI thread: it is wrapped in a
// runnable and posted to the main looper's handler; the post returns at once
// and the work runs later (in the simulated Java side, the next frame).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/java/java_object.h"
#include "publisher/bw_runnable.h"

class BWUtils {
public:
    // The engine's Java player class, whose static "currentActivity" is the
    // app's activity.
    static inline const std::string PlayerClass = "com.tarn.engine.GamePlayer";

    // A runnable that invokes an action.
    class ActionRunnable : public BWRunnable {
    public:
        explicit ActionRunnable(std::function<void()> action) : action(std::move(action)) {}
        std::function<void()> action;
        void Run() override {
            if (action) action();
        }
    };

    // A runnable that removes child from parent, or every view of parent
    // when child is null.
    class RemoveViewRunnable : public BWRunnable {
    public:
        RemoveViewRunnable(Platform::JavaObject parent, Platform::JavaObject child)
            : parent(std::move(parent)), child(std::move(child)) {}
        Platform::JavaObject parent;
        Platform::JavaObject child;
        void Run() override;
    };

    // The current activity (looked up once per run, then cached).
    static Platform::JavaObject GetActivity();
    // Posts the runnable to the main looper's handler (made once per run).
    static void RunInMainThread(const std::shared_ptr<BWRunnable>& runnable);
    // Posts an action to the UI thread.
    static void ActionRunRannable(std::function<void()> action);
    // Removes a view from its parent view group; nothing for a null view or a
    // parent that is not a view group.
    static void RemoveFromSuperView(const Platform::JavaObject& view);
    // Removes every view of a view group; nothing for anything else.
    static void RemoveAllViewsInViewGroup(const Platform::JavaObject& group);
    // The Java class object of "android.view.ViewGroup" (cached).
    static Platform::JavaObject initViewGroupClass();
    // A Java map's entries as texts; nothing for a null map.
    static std::optional<std::map<std::string, std::string>> ConvertJavaMapToDictionary(const Platform::JavaObject& map);
    // Milliseconds since the device booted.
    static int64_t GetSystemClockElapsedRealtime();
    // The screen is wider than high.
    static bool IsLandScreen();

    // The cached Java objects (dropped at every engine start).
    static inline Platform::JavaObject activity;
    static inline Platform::JavaObject mainHandler;
    static inline Platform::JavaObject classViewGroup;
};
