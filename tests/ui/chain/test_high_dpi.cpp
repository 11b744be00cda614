// At a scale factor of 2 the view is the same picture with every pixel doubled: crisp,
// not smoothed, and the windows keep their layout.
#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <string_view>

namespace vornell {
namespace {

// Plays a short foot run and saves the selection and operation screens at the given scale.
void shoot(const QString& dir, const char* scale) {
    const QByteArray scenario = R"({"seed": 12345, "steps": [
        {"click": "cmdNext"}, {"click": "cmdNext"}, {"click": "cmdFoot"}, {"click": "optFive"},
        {"click": "chkContinue"}, {"drag": "hsbDist", "value": 15}, {"shot": "select.png"},
        {"click": "cmdNext"}, {"click": "chkShow"}, {"tick": 200}, {"shot": "operate.png"}]})";
    QProcess runner;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    runner.setProcessEnvironment(env);
    runner.setWorkingDirectory(dir);
    runner.start(QStringLiteral(VORNELL_SCENARIO_BINARY), {QStringLiteral("-")});
    runner.write(scenario);
    runner.closeWriteChannel();
    ASSERT_TRUE(runner.waitForFinished(600000));
    ASSERT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();
}

TEST(HighDpi, ScaleTwoDoublesEveryPixelOfTheView) {
    QTemporaryDir one;
    QTemporaryDir two;
    shoot(one.path(), "1");
    shoot(two.path(), "2");
    for (const char* name : {"select.png", "operate.png"}) {
        const QImage small(QDir(one.path()).filePath(QString::fromLatin1(name)));
        const QImage large(QDir(two.path()).filePath(QString::fromLatin1(name)));
        // The operation screen's aids stand in a band of their own beneath the view.
        const int height = std::string_view(name) == "operate.png" ? 606 : 573;
        EXPECT_EQ(small.size(), QSize(792, height)) << name;
        EXPECT_EQ(large.size(), QSize(1584, 2 * height)) << name;
    }
    const QImage small(QDir(one.path()).filePath(QStringLiteral("operate.png")));
    const QImage large(QDir(two.path()).filePath(QStringLiteral("operate.png")));
    int differing = 0;
    // The view left of the controls, above the scale bar.
    for (int y = 0; y < 540; ++y) {
        for (int x = 0; x < 620; ++x) {
            const QRgb p = small.pixel(x, y);
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    differing += large.pixel(2 * x + dx, 2 * y + dy) != p ? 1 : 0;
                }
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace vornell
