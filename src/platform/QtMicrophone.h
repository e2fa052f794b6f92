#pragma once

#include "SoundDevices.h"

#include <QAudioDevice>
#include <QAudioFormat>

class QAudioSource;
class QIODevice;

// A microphone through Qt Multimedia: mono float samples, converted from
// 16-bit where the device offers no float.
class QtMicrophone : public Microphone
{
    Q_OBJECT
public:
    static QtMicrophone* createFirst(QObject* parent);
    QtMicrophone(const QAudioDevice& device, QObject* parent);
    ~QtMicrophone() override;
    bool start(int sampleRate) override;
    void stop() override;

private:
    void readAvailable();
    QAudioDevice m_device;
    QAudioFormat m_format;
    QAudioSource* m_source = nullptr;
    QIODevice* m_io = nullptr;
};
