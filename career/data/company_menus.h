#pragma once
// What the hired drivers and the hiring market ask of the career menus: the
// typed warning panes of a hire. The menu scene binds its warning popup;
// unbound, the career data's log line stands for the pane.
#include <string>

struct CompanyMenus {
    virtual ~CompanyMenus() = default;
    virtual void ShowStaffFull() = 0;
    // The new driver's identity card.
    virtual void ShowEmploySuccess(const std::string& identityText) = 0;
    virtual void ShowEmployFail() = 0;
};
