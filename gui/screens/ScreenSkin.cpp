#include "gui/screens/ScreenSkin.h"

#include "app/App.h"
#include "gui/toolkit/SkinManager.h"

CScreenSkin::TListener CScreenSkin::i_listener;

COrvelImage CScreenSkin::Get(const std::string& name, unsigned size) {
    if (i_listener) {
        i_listener(name);
    }
    return CApp::i_skin_man.Get(name, size);
}
