/*
 * Turns a screen name into its view and pushes that through the running navigator.
 */
#include "ScreenPush.h"

#include "dorv.h"

namespace ScreenPush {

bool to(const QString& screen, ViewData* data)
{
    dorv* app = dorv::instance();
    return app && app->push(dorv::screenUrl(screen), data) != nullptr;
}

} // namespace ScreenPush
