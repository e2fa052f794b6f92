#include "WebPages.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <unistd.h>

// The app does not link Qt WebView: the library, once loaded, loads the
// WebEngine backend from a start-up hook, which alone cost a quarter of a bare
// window's start. The hint page's view imports it when it is first shown.
// What the backend needs before the QGuiApplication is made is set here: a
// shared OpenGL context and the OpenGL scene graph (the way Qt WebEngine names
// for an engine that is loaded from a plugin).
void WebPages::prepare()
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}
