#include <QtTest>

#include "zoom_scope.h"
#include "frmTopf4.h"
#include "frmWellen.h"
#include "frmZeiger1.h"
#include "headless.h"
#include "number_text.h"
#include "units.h"

#include <QCryptographicHash>
#include <QDir>

using namespace shell;
using wavephasor::frmTopf4;
using wavephasor::frmWellen;
using wavephasor::frmZeiger1;
using wavephasor::WaveMode;

// The animations draw each frame as few pixels as they can; what a user sees must stay what
// the plain drawing of every element gave. Each scenario steps the scheduler one step at a
// time and folds every picture the surface shows at a step (and the delay each step asked
// for) into one digest; the figures below were taken from the plain drawing.
//
// With WAVEPHASOR_FRAME_DUMP set to a folder, every picture is written there as PNG, so that
// a changed digest can be traced to its first differing picture.
namespace {

class Recorder {
public:
    explicit Recorder(QString name) : name_(std::move(name)) {}

    // Called after every scheduler step: a picture that differs from the last one counts.
    void look(const Surface& s, std::chrono::microseconds delay)
    {
        const QImage& image = s.image();
        QCryptographicHash picture(QCryptographicHash::Sha1);
        for (int y = 0; y < image.height(); ++y)
            picture.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
        const QByteArray result = picture.result();
        if (result != last_) {
            last_ = result;
            all_.addData(result);
            ++pictures_;
            if (const QString dump = qEnvironmentVariable("WAVEPHASOR_FRAME_DUMP"); !dump.isEmpty()) {
                QDir().mkpath(dump);
                image.save(QStringLiteral("%1/%2_%3.png").arg(dump, name_).arg(pictures_, 4, 10, QChar('0')));
            }
        }
        const auto count = static_cast<qint64>(delay.count());
        all_.addData(QByteArrayView(reinterpret_cast<const char*>(&count), sizeof count));
    }
    void addWindow(const QImage& window)
    {
        const QImage rgb = window.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            all_.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4));
    }
    int pictures() const { return pictures_; }
    QByteArray digest() const { return all_.result().toHex().left(16); }

private:
    QString name_;
    QByteArray last_;
    QCryptographicHash all_{QCryptographicHash::Sha1};
    int pictures_ = 0;
};

struct Run {
    HeadlessProgram headless{wavephasor::programSetup()};

    frmZeiger1* menu()
    {
        if (!headless.program.subMenu())
            headless.program.showSubMenu();
        return qobject_cast<frmZeiger1*>(headless.program.subMenu());
    }
    void settle() { headless.settle(); QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // One scheduler step at a time, until `frames` more frames have begun, looking after each.
    template <class Window>
    void record(Window* window, Recorder& recorder, int frames)
    {
        const int target = window->framesDrawn() + frames;
        while (window->framesDrawn() < target && headless.scheduler.runNext())
            recorder.look(window->surface(), headless.scheduler.lastDelay());
    }
};

}  // namespace

class FramePixelsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { NumberText::setLocale(QLocale(QLocale::German, QLocale::Germany)); }
    void init() { QApplication::setActiveWindow(nullptr); }
    void wavesShowThePicturesOfThePlainDrawing_data();
    void wavesShowThePicturesOfThePlainDrawing();
    void counterWavesShowThePicturesOfThePlainDrawing_data();
    void counterWavesShowThePicturesOfThePlainDrawing();
};

void FramePixelsTest::wavesShowThePicturesOfThePlainDrawing_data()
{
    QTest::addColumn<bool>("standing");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("running 100") << false << 1.0 << 61 << QByteArray("c61d1ceed9398a2a");
    QTest::newRow("running 200") << false << 2.0 << 61 << QByteArray("99b5db7b87d1e057");
    QTest::newRow("standing 100") << true << 1.0 << 61 << QByteArray("747cf18fc8ba6f0e");
    QTest::newRow("standing 200") << true << 2.0 << 61 << QByteArray("146d4d5fcb256306");
}

void FramePixelsTest::wavesShowThePicturesOfThePlainDrawing()
{
    QFETCH(bool, standing);
    QFETCH(double, zoom);
    QFETCH(int, pictures);
    QFETCH(QByteArray, digest);
    const shell::ZoomScope scope(zoom);
    Run r;
    Recorder recorder(QStringLiteral("wellen_%1_%2").arg(standing ? "standing" : "running").arg(zoom * 100));
    frmWellen* window = standing ? r.menu()->openStandingWave() : r.menu()->openRunningWave();
    r.settle();
    recorder.look(window->surface(), {});
    // The intro's first frame waits for the run click; then the animation runs on, through
    // the marker's jump back to the left (after some 40 frames).
    QTest::mouseClick(window->controls().button("cmdStart"), Qt::LeftButton);
    r.record(window, recorder, 60);
    // The time label stands on the picture: the window as a whole, labels included.
    recorder.addWindow(window->grab().toImage());
    qInfo("%s: %d pictures, digest %s", QTest::currentDataTag(), recorder.pictures(), recorder.digest().constData());
    QCOMPARE(recorder.pictures(), pictures);
    QCOMPARE(recorder.digest(), digest);
}

void FramePixelsTest::counterWavesShowThePicturesOfThePlainDrawing_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("100") << 1.0 << 254 << QByteArray("7a892fca63ae53c8");
    QTest::newRow("200") << 2.0 << 254 << QByteArray("279078c9aeb8bf6a");
}

// Every step from the first to the last, a click in the middle of a frame, and the again
// button's restart with one phasor fewer.
void FramePixelsTest::counterWavesShowThePicturesOfThePlainDrawing()
{
    QFETCH(double, zoom);
    QFETCH(int, pictures);
    QFETCH(QByteArray, digest);
    const shell::ZoomScope scope(zoom);
    Run r;
    Recorder recorder(QStringLiteral("topf4_%1").arg(zoom * 100));
    frmTopf4* window = r.menu()->openCounterWaves();
    r.settle();
    recorder.look(window->surface(), {});
    const auto click = [&](const char* name) { QTest::mouseClick(window->controls().button(name), Qt::LeftButton); };
    for (int step = 1; step <= 7; ++step) {
        click("cmdStart");
        r.record(window, recorder, 14);
    }
    // Back to step 1 with the again button, and up again, this time with the clicks landing
    // between the two halves of a frame.
    click("cmdzuruck");
    click("cmdStart");
    r.record(window, recorder, 6);
    for (int step = 2; step <= 7; ++step) {
        click("cmdStart");
        r.record(window, recorder, 5);
        r.headless.scheduler.runNext();
        recorder.look(window->surface(), r.headless.scheduler.lastDelay());
    }
    // Step 8 draws one last frame and stands still.
    click("cmdStart");
    while (r.headless.scheduler.runNext())
        recorder.look(window->surface(), r.headless.scheduler.lastDelay());
    QCOMPARE(window->stepper().state(), wavephasor::CounterStepper::State::Ended);
    qInfo("%s: %d pictures, digest %s", QTest::currentDataTag(), recorder.pictures(), recorder.digest().constData());
    QCOMPARE(recorder.pictures(), pictures);
    QCOMPARE(recorder.digest(), digest);
}

QTEST_MAIN(FramePixelsTest)
#include "frame_pixels_test.moc"
