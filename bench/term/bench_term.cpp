// The simulated school term: each method with the same classes and minutes,
// as a table of the means over the classes. Arguments: pupils, weeks, the
// first seed, classes (25, 12, 1, 5 by default); each class has a seed of
// its own.
#include "bench/term/TermSimulation.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    term::Setup setup;
    const QStringList args = app.arguments();
    if (args.size() > 1)
        setup.pupils = args[1].toInt();
    if (args.size() > 2)
        setup.weeks = args[2].toInt();
    if (args.size() > 3)
        setup.seed = args[3].toULongLong();
    const int classes = args.size() > 4 ? std::max(1, args[4].toInt()) : 5;
    std::printf("%d classes of %d pupils (seeds %llu to %llu), %d weeks of %d sessions of %.0f "
                "minutes; facts out of 144, means per pupil\n\n",
                classes, setup.pupils, static_cast<unsigned long long>(setup.seed),
                static_cast<unsigned long long>(setup.seed + classes - 1), setup.weeks,
                setup.sessionsPerWeek, setup.sessionSeconds / 60.0);
    std::printf("| method | minutes | answers | recalled, week %d | recalled, week %d | automatic, "
                "week %d | known on the chart |\n|---|---|---|---|---|---|---|\n",
                setup.weeks, setup.weeks + setup.weeksAfter, setup.weeks);
    double plain = 0;
    double practice = 0;
    for (const term::Method m : {term::Method::Practice, term::Method::MissedDeck,
                                 term::Method::TableOfWeek, term::Method::TableRotation}) {
        QElapsedTimer timer;
        timer.start();
        term::Outcome o;
        for (int c = 0; c < classes; ++c) {
            term::Setup one = setup;
            one.seed = setup.seed + std::uint64_t(c);
            const term::Outcome part = term::run(m, one);
            o.minutes += part.minutes / classes;
            o.answers += part.answers / classes;
            o.recalledAtEnd += part.recalledAtEnd / classes;
            o.recalledAfter += part.recalledAfter / classes;
            o.automaticAtEnd += part.automaticAtEnd / classes;
            o.knownByChart += part.knownByChart / classes;
        }
        std::printf("| %s | %.0f | %.0f | %.1f | %.1f | %.1f | %.1f |\n",
                    qPrintable(term::methodName(m)), o.minutes, o.answers, o.recalledAtEnd,
                    o.recalledAfter, o.automaticAtEnd, o.knownByChart);
        std::fflush(stdout);
        if (m == term::Method::Practice)
            practice = o.recalledAfter;
        if (m == term::Method::TableOfWeek)
            plain = o.recalledAfter;
        std::fprintf(stderr, "%s: %lld ms\n", qPrintable(term::methodName(m)),
                     static_cast<long long>(timer.elapsed()));
    }
    std::printf("\nRetained %d weeks after the term, practice over a table a week: %.2f times\n",
                setup.weeksAfter, plain > 0 ? practice / plain : 0.0);
    return 0;
}
