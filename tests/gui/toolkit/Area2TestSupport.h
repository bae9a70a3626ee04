#pragma once

#include "gui/toolkit/Area2.h"

#include "app/App.h"
#include "app/Platform.h"
#include "gui/TestToolkitHost.h"
#include "media/FontManager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// An area that writes every hook call into a shared log as "name Hook" (with
// the point where there is one), consumes the hooks it is told to, and runs
// an action of the test's when a hook is called.
class CRecArea : public CArea2 {
public:
    CRecArea(CArea2* parent, std::vector<std::string>& log, std::string name, unsigned width = 100,
             unsigned height = 100, bool copyBackground = false)
        : CArea2(parent, copyBackground, width, height), m_log(log), m_name(std::move(name)) {}
    ~CRecArea() override { Write("~"); }

    // Adds itself to its parent at the rectangle, shown.
    CRecArea* Place(int left, int top) {
        SetRect(MakeRect(left, top, GetWidth(), GetHeight()));
        if (m_parent != nullptr) {
            m_parent->AddArea(this, false);
        }
        return this;
    }
    static CRect MakeRect(int left, int top, unsigned width, unsigned height) {
        CRect rect;
        rect.Init(left, top, static_cast<int>(width), static_cast<int>(height));
        return rect;
    }

    void SetClassName(const std::string& name) { m_class_name = name; }
    void SetModalResult(TModalResult result) { m_modal_result = result; }
    void SetHooverFlag(bool hoover) { m_hoover = hoover; }

    void OnExit(bool& veto) override { Hook("OnExit", veto); }
    void OnMouseDown(const CPoint& p, TMouseButton, bool& handled) override { Hook("OnMouseDown", handled, p); }
    void OnMouseMove(const CPoint& p) override { Hook("OnMouseMove", p); }
    void OnMouseHoover(const CPoint& p) override {
        m_hoover = true;
        Hook("OnMouseHoover", p);
    }
    void OnMouseHooverStop() override { Hook("OnMouseHooverStop"); }
    void OnMouseUp(const CPoint& p, bool& handled) override { Hook("OnMouseUp", handled, p); }
    void OnMouseDblClick(const CPoint& p, TMouseButton, bool& handled) override { Hook("OnMouseDblClick", handled, p); }
    void OnMouseClick(const CPoint& p, TMouseButton, bool& handled) override { Hook("OnMouseClick", handled, p); }
    void OnMouseWheel(const CPoint& p, int, bool& handled) override { Hook("OnMouseWheel", handled, p); }
    void OnDragDrop(const CPoint& p, CArea2*, bool& handled) override { Hook("OnDragDrop", handled, p); }
    TPointerType OnDragOver(const CPoint& p, CArea2*, bool& handled) override {
        Hook("OnDragOver", handled, p);
        return drag_answer;
    }
    void OnGesture(const CPoint& p, bool& handled) override { Hook("OnGesture", handled, p); }
    void OnKeyDown(int, bool& handled) override { Hook("OnKeyDown", handled); }
    void OnKeyUp(int, bool& handled) override { Hook("OnKeyUp", handled); }
    void OnTextInput(std::string text, bool& handled) override { Hook("OnTextInput " + text, handled); }
    void OnTimer(float) override {
        Hook("OnTimer");
        if (idle) {
            TimerIdle();
        }
    }
    void OnResize() override { Hook("OnResize"); }
    void OnVisible() override { Hook("OnVisible"); }
    void OnBlur(const CPoint& p) override { Hook("OnBlur", p); }
    void OnClose(CArea2* popup, TModalResult result) override {
        const auto* rec = dynamic_cast<CRecArea*>(popup);
        Hook("OnClose " + (rec != nullptr ? rec->m_name : std::string("?")) + " " + std::to_string(result));
    }
    void OnUserEvent(int code, bool& handled) override { Hook("OnUserEvent " + std::to_string(code), handled); }

    // Hooks (by name, without arguments) that set the handled flag.
    std::set<std::string> consumes;
    // Run after the hook of that name was logged.
    std::map<std::string, std::function<void()>> actions;
    TPointerType drag_answer = ptNoDrop;
    // OnTimer says it has nothing to do.
    bool idle = false;

private:
    void Write(const std::string& text) { m_log.push_back(m_name + " " + text); }
    void Hook(const std::string& hook) {
        Write(hook);
        Act(hook);
    }
    void Hook(const std::string& hook, const CPoint& p) {
        Write(hook + " " + std::to_string(p.GetX()) + "," + std::to_string(p.GetY()));
        Act(hook);
    }
    void Hook(const std::string& hook, bool& handled) {
        Write(hook);
        Consume(hook, handled);
        Act(hook);
    }
    void Hook(const std::string& hook, bool& handled, const CPoint& p) {
        Write(hook + " " + std::to_string(p.GetX()) + "," + std::to_string(p.GetY()));
        Consume(hook, handled);
        Act(hook);
    }
    void Consume(const std::string& hook, bool& handled) {
        if (consumes.count(hook.substr(0, hook.find(' '))) != 0) {
            handled = true;
        }
    }
    void Act(const std::string& hook) {
        // Copied first: the action may delete this area.
        const auto found = actions.find(hook.substr(0, hook.find(' ')));
        if (found != actions.end()) {
            const std::function<void()> action = found->second;
            action();
        }
    }

    std::vector<std::string>& m_log;
    std::string m_name;
};

// SDL's video under the dummy driver (display mode 1024 x 768) and the
// shipped fonts, once per program; the test host's fields are put back after
// every test.
class CArea2Test : public testing::Test {
public:
    static void SetUpTestSuite() {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        }
        TestHost().LoadFonts();
    }
    void SetUp() override {
        m_application = CApp::i_application;
        m_operating_system = CApp::i_operating_system;
    }
    void TearDown() override {
        TestHost().accelerated = false;
        TestHost().resizable = false;
        TestHost().keyboard = nullptr;
        TestHost().drag_source = nullptr;
        TestHost().player = nullptr;
        CApp::i_platform.reset();
        CApp::i_application = m_application;
        CApp::i_operating_system = m_operating_system;
    }

    // The log since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(m_log);
        return taken;
    }

    std::vector<std::string> m_log;
    TApplication m_application = apLantaraPro;
    TOperatingSystem m_operating_system = osLinux;
};
