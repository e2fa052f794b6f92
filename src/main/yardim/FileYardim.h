#pragma once

#include <QString>

// A folder maker bound to one base folder. Made over the storage folder it
// creates the content tree at once; the first folder that cannot be made ends
// that (the later ones are not tried).
class FileYardim
{
public:
    explicit FileYardim(const QString& base);

    // Creates base/relative (with missing parents) unless it exists.
    bool CreateFolder(const QString& relative);

    QString base() const { return m_base; }
    // True when every folder of the tree is there.
    bool treeMade() const { return m_treeMade; }

    static QStringList tree();

private:
    QString m_base;
    bool m_treeMade = false;
};
