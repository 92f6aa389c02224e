/*
 * Installs, once per process, an Xlib error handler that ignores every error.
 */
#include "HostXErrorHandler.h"

#include <X11/Xlib.h>

namespace
{
int ignoreError (Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

void HostXErrorHandler::install()
{
    static const auto previous = XSetErrorHandler (ignoreError);
    (void) previous;
}
