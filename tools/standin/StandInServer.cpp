#include "StandInServer.h"

StandInServer::StandInServer(QObject* parent) : QObject(parent) {}
