#pragma once
// The shared popups of the top canvas. Every static entry point looks up the
// scene's PublicCanvas and does nothing when there is none.
#include <functional>
#include <string>

class PopUpPanel {
public:
    // The one-button popup.
    static void Show(const std::string& content, std::function<void()> okAction = nullptr,
                     const std::string& button = "确定");
    static bool IsShow();
};

class PopUpTwoButtonPanel {
public:
    // The two-button confirmation popup.
    static void Show(const std::string& content, std::function<void()> okAction = nullptr,
                     const std::string& okButton = "继续", const std::string& closeButton = "放弃");
};
