#include "core/session/run_record.h"

#include <array>

namespace vornell {

QString organisationName(Organisation o) {
    return QString::fromLatin1(factsOf(o).name);
}

namespace {

QString countWord(int n) {
    static const std::array<const char*, 7> words{"None", "One",  "Two", "Three",
                                                  "Four", "Five", "Six"};
    return n >= 0 && n < static_cast<int>(words.size()) ? QString::fromLatin1(words[n])
                                                        : QString::number(n);
}

}  // namespace

QString choicesText(const RunRecord& r) {
    QString text;
    if (r.team == 0) {
        text = QStringLiteral("No team chosen");
    } else if (r.organisation == Organisation::Vehicles) {
        text = countWord(r.team) +
               (r.team == 1 ? QStringLiteral(" vehicle") : QStringLiteral(" vehicles"));
    } else {
        text = countWord(r.team) + QStringLiteral(" on foot");
        if (r.dedicatedSprayer) {
            text += QStringLiteral(", one a dedicated sprayer");
        }
    }
    text += r.sightMetres > 0 ? QStringLiteral("; sight %1 m").arg(r.sightMetres)
                              : QStringLiteral("; sight not set");
    return text;
}

QString referenceText(const std::optional<int>& found) {
    return found ? QString::number(*found) : QString();
}

}  // namespace vornell
