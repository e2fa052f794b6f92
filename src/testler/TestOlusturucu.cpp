/*
 * Holds one level's words and answers each sec() call with a type code and a word index, leaning
 * towards low scores.
 */
#include "TestOlusturucu.h"

#include "main/veritabani/SqLiteService.h"
#include "main/yardim/Math_Yardim.h"

#include <array>

TestOlusturucu::TestOlusturucu(const ViewData& data) : m_words(SqLiteService().getWordsResult(data)) {}

SoruSecimi TestOlusturucu::sec(const QString& soruTipi) const
{
    static const std::array<QString, 4> types{QStringLiteral("p"), QStringLiteral("t"), QStringLiteral("y"),
                                              QStringLiteral("f")};
    const Math_Yardim math;
    SoruSecimi secim;
    secim.paket = m_words;
    secim.soruType = soruTipi == QLatin1String("r") ? types.at(math.randomIntRange(0, 3)) : soruTipi;
    // secilen stays 0 here, so a caller must check paket before indexing it.
    if (m_words.isEmpty())
        return secim;
    // The draw stays inside the words read: a short level asks none past its end.
    const int drawn = math.randomIntRange(0, int(m_words.size()) - 1);
    secim.secilen = drawn;
    const int score = m_words.at(drawn).successpoint;
    // The first lower score wins, not the lowest: with scores 3, 2, 0 and index 0 drawn, index 1
    // is asked.
    for (int i = 0; i < m_words.size(); ++i) {
        if (m_words.at(i).successpoint < score) {
            secim.secilen = i;
            break;
        }
    }
    return secim;
}
