#pragma once

/** The X error handling that a host provides for the plug-in windows it shows.

    The framework installs an X error handler only in a standalone
    application; in a plug-in it leaves that to the host. Without one, Xlib's
    default handler ends the process on the first error, such as the BadAtom
    that a window's setup raises on a bare X server where no window manager
    has created the WM_PROTOCOLS atom. The tests stand in for the host, so
    they install a handler that ignores X errors, as hosts do.
*/
namespace HostXErrorHandler
{
/** Installs the handler, once per process. */
void install();
} // namespace HostXErrorHandler
