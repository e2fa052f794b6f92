#include "StandInServer.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    StandInServer server;
    return app.exec();
}
