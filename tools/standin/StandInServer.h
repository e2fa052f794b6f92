#pragma once

#include <QObject>
#include <QString>

// Placeholder: the stand-in server grows here.
class StandInServer : public QObject
{
    Q_OBJECT
public:
    explicit StandInServer(QObject* parent = nullptr);
};
