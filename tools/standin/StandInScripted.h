#pragma once

#include <QByteArray>
#include <QString>

class StandInServer;

// A second web-service base whose replies the test writes itself, for replies
// the real stand-in never gives (a count that disagrees with its list, an
// unknown language, an id of 0, a message the client does not know).
// Requests to it are logged like those of the web service.
//   <base>scripted/index.php?route=api/user/<command>
void installScriptedRoutes(StandInServer& server);

QString scriptedBase(const StandInServer& server);
// The body the scripted base answers to command (200, JSON as given).
// A command without a script answers with an empty object.
void setScriptedReply(StandInServer& server, const QString& command, const QByteArray& body);
