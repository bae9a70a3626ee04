/*
 * Reports the wanted name to the listener, if set, then asks the shared skin manager for the
 * image.
 */
#include "gui/screens/ScreenSkin.h"

#include "app/App.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/ToolkitPages.h"

CScreenSkin::TListener CScreenSkin::i_listener;

COrvelImage CScreenSkin::Get(const std::string& name, unsigned size) {
    if (i_listener) {
        i_listener(name);
    }
    return CToolkitPages::i_skin_man.Get(name, size);
}
