/*
 * Checks the reed meter model in isolation: which reeds are selected and stepped, how the height
 * of the forcing depends on the packet length, whether recorded maxima match a closed-form
 * solution of the stepping scheme, when maxima tracking starts, and which input values are
 * accepted. The helper freeSwingAfterHardPacket supplies the expected swings, and runUntil
 * advances a row up to a given time.
 */
#include <QtTest>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <set>

#include "model/reed_meter.h"

using namespace frequ;

namespace {

// Amplitude of reed i's free swing after a hard packet, from the closed-form solution of the
// stepping scheme itself. The step v -= dt (F + w^2 x), x += dt v is the recurrence
// x[k+1] - 2 cos(theta) x[k] + x[k-1] = -dt^2 F[k] with 2 cos(theta) = 2 - dt^2 w^2, whose
// answer to F[k] = F0 cos(a k) for k < J is a free swing of amplitude
// dt^2 |sum F[k] exp(-i k theta)| / sin(theta), a geometric sum.
double freeSwingAfterHardPacket(const Forcing& f, int reed)
{
    using C = std::complex<double>;
    const double h = ReedRow::dt;
    long packetFrames = 0;
    // The smallest number of frames J with J h at least the duration, which is the number of
    // frames the packet drives.
    while (packetFrames * h < f.duration())
        ++packetFrames;
    const double w = 2 * std::numbers::pi * ReedRow::naturalFrequency(reed);
    // From 2 cos(theta) = 2 - h^2 w^2: the scheme's own angle per step, slightly above w h.
    const double theta = std::acos(1 - h * h * w * w / 2);
    const double a = 2 * std::numbers::pi * f.frequency() * h;
    const auto geometric = [&](double phi) {
        // Closed form of the sum of exp(i phi k) for k = 0 to J - 1.
        return (1.0 - std::exp(C(0, phi * packetFrames))) / (1.0 - std::exp(C(0, phi)));
    };
    // cos(a k) exp(-i k theta) splits into half of exp(i (a - theta) k) plus half of exp(-i (a +
    // theta) k), so the forcing sum becomes two geometric sums.
    const C sum = 0.5 * f.amplitude() * (geometric(a - theta) + geometric(-a - theta));
    return h * h * std::abs(sum) / std::sin(theta);
}

int runUntil(ReedRow& row, double t)
{
    int frames = 0;
    // Returns after the first frame whose time reaches t, so the row can end up to one dt past t.
    while (row.time() < t) {
        row.advance();
        ++frames;
    }
    return frames;
}

}  // namespace

class ReedMeterTest : public QObject {
    Q_OBJECT
private slots:
    void reedSetsForTwentyHertz();
    void everyReedAtMostOncePerFrame_data();
    void everyReedAtMostOncePerFrame();
    void forcingHeightGrowsAsThePacketShortens_data();
    void forcingHeightGrowsAsThePacketShortens();
    void maximaMatchTheSchemesClosedForm_data();
    void maximaMatchTheSchemesClosedForm();
    void shortHardPacketExcitesABroadBandLongSoftANarrowOne();
    void maximaAreTrackedOnlyAfterTheForcing();
    void inputRules_data();
    void inputRules();
    void envelopeAnswers_data();
    void envelopeAnswers();
};

void ReedMeterTest::reedSetsForTwentyHertz()
{
    const auto s = ReedSelection::forFrequency(20);
    // For 20 Hz, the band of reeds runs from 30 to 70, which is 16 to 24 Hz. Below the band, every
    // second reed with an even index is selected; above it, every second reed starting at 71.
    QCOMPARE(s.bandFirst, 30);
    QCOMPARE(s.bandLast, 70);
    QCOMPARE(ReedRow::naturalFrequency(s.bandFirst), 16.0);
    QCOMPARE(ReedRow::naturalFrequency(s.bandLast), 24.0);
    std::vector<int> expected;
    for (int i = 0; i <= 28; i += 2)
        expected.push_back(i);
    for (int i = 30; i <= 70; ++i)
        expected.push_back(i);
    for (int i = 71; i <= 99; i += 2)
        expected.push_back(i);
    QCOMPARE(s.reeds, expected);
}

void ReedMeterTest::everyReedAtMostOncePerFrame_data()
{
    QTest::addColumn<double>("fo");
    QTest::newRow("14 Hz, band at the left end") << 14.0;
    QTest::newRow("20.5 Hz, band limits on halves") << 20.5;
    QTest::newRow("20.1 Hz") << 20.1;
    QTest::newRow("23.3 Hz") << 23.3;
    QTest::newRow("26.5 Hz, band beyond the last reed") << 26.5;
    QTest::newRow("27 Hz") << 27.0;
}

void ReedMeterTest::everyReedAtMostOncePerFrame()
{
    QFETCH(double, fo);
    ReedRow row(Forcing(Envelope::Hard, fo, 0.5));
    const auto& s = row.selection();
    QVERIFY(s.bandFirst >= 0 && s.bandLast <= 100 && s.bandFirst <= s.bandLast);
    // The band covers the reed tuned to fo and 4 Hz (20 reeds) to either side, as far as the
    // row goes.
    const double tuned = 5 * (fo - 10);
    QVERIFY(s.bandFirst <= tuned && tuned <= s.bandLast);
    // The half-reed tolerance covers frequencies whose band limits fall on halves, e.g. 20.5 Hz
    // gives 52.5 +/- 20.
    QVERIFY(qAbs(s.bandFirst - std::max(0.0, tuned - 20)) <= 0.5);
    QVERIFY(qAbs(s.bandLast - std::min(100.0, tuned + 20)) <= 0.5);

    for (int frame = 0; frame < 3; ++frame) {
        std::set<int> stepped;
        for (const auto& c : row.advance())
            QVERIFY2(stepped.insert(c.index).second, qPrintable(QString::number(c.index)));
        for (int i = 0; i <= 100; ++i) {
            const bool inBand = i >= s.bandFirst && i <= s.bandLast;
            // Outside the band, reeds below it are stepped when their index is even, and reeds
            // above it when they lie an odd distance past bandLast.
            const bool expected = inBand || (i < s.bandFirst ? i % 2 == 0 : (i - s.bandLast) % 2 == 1);
            QCOMPARE(stepped.count(i) == 1, expected);
        }
    }
    // Reeds that are never stepped stay at rest.
    runUntil(row, 1.0);
    for (int i = 0; i <= 100; ++i) {
        const bool selected = std::find(s.reeds.begin(), s.reeds.end(), i) != s.reeds.end();
        // After a second of driving, exactly the selected reeds have moved away from zero.
        QCOMPARE(row.displacement(i) != 0, selected);
    }
}

void ReedMeterTest::forcingHeightGrowsAsThePacketShortens_data()
{
    QTest::addColumn<int>("envelope");
    QTest::addColumn<double>("ts");
    QTest::addColumn<double>("height");
    QTest::newRow("hard, 0.2 s") << int(Envelope::Hard) << 0.2 << 44.72;
    // The expected heights follow 20 / sqrt(ts): 44.72 for 0.2 s and 11.55 for 3 s, the same for
    // both envelopes.
    QTest::newRow("hard, 3 s") << int(Envelope::Hard) << 3.0 << 11.55;
    QTest::newRow("soft, 0.2 s") << int(Envelope::Soft) << 0.2 << 44.72;
    QTest::newRow("soft, 3 s") << int(Envelope::Soft) << 3.0 << 11.55;
}

void ReedMeterTest::forcingHeightGrowsAsThePacketShortens()
{
    QFETCH(int, envelope);
    QFETCH(double, ts);
    QFETCH(double, height);
    ReedRow row(Forcing(static_cast<Envelope>(envelope), 20, ts));
    double highest = 0;
    while (row.time() < 3 * ts) {
        row.advance();
        // The height is taken as 70 minus the screen y of the plotted forcing, and the highest
        // value over three packet lengths is kept.
        highest = std::max(highest, 70 - ReedGeometry::forcingY(std::abs(row.lastForcing())));
    }
    QVERIFY2(qAbs(highest - height) < 0.01 * height, qPrintable(QString::number(highest)));
}

void ReedMeterTest::maximaMatchTheSchemesClosedForm_data()
{
    QTest::addColumn<double>("fo");
    QTest::addColumn<double>("ts");
    QTest::newRow("20 Hz, 0.2 s") << 20.0 << 0.2;
    QTest::newRow("20 Hz, 0.5 s") << 20.0 << 0.5;
    QTest::newRow("14.3 Hz, 1 s") << 14.3 << 1.0;
    QTest::newRow("26.9 Hz, 3 s") << 26.9 << 3.0;
}

void ReedMeterTest::maximaMatchTheSchemesClosedForm()
{
    QFETCH(double, fo);
    QFETCH(double, ts);
    const Forcing forcing(Envelope::Hard, fo, ts);
    ReedRow row(forcing);
    // Runs to 1.2 ts, where maxima tracking starts, and then two more seconds of free swing.
    runUntil(row, 1.2 * ts + 2);
    double peak = 0;
    for (int i : row.selection().reeds)
        peak = std::max(peak, freeSwingAfterHardPacket(forcing, i));
    for (int i : row.selection().reeds) {
        // The maxima are sampled once a frame, at most a few per cent below the swing.
        const double expected = freeSwingAfterHardPacket(forcing, i);
        const double found = row.largestSwing(i);
        // Frame sampling may miss the crest by up to 2 per cent, but must not overshoot by more
        // than 0.1 per cent. The 1e-9 peak slack covers reeds that barely move.
        QVERIFY2(found <= expected * 1.001 + 1e-9 * peak && found >= expected * 0.98 - 1e-9 * peak,
                 qPrintable(QString("reed %1: %2 vs %3").arg(i).arg(found).arg(expected)));
    }
    // The strongest reed is the one tuned to fo.
    int strongest = 0;
    for (int i : row.selection().reeds)
        if (row.largestSwing(i) > row.largestSwing(strongest))
            strongest = i;
    // Within 0.2 Hz means within one reed of fo, because neighbouring reeds are 0.2 Hz apart.
    QVERIFY(qAbs(ReedRow::naturalFrequency(strongest) - fo) <= 0.2);
}

void ReedMeterTest::shortHardPacketExcitesABroadBandLongSoftANarrowOne()
{
    const auto bandAboveHalf = [](Envelope e, double ts) {
        ReedRow row(Forcing(e, 20, ts));
        runUntil(row, 4 * ts);
        double peak = 0;
        for (int i : row.selection().reeds)
            peak = std::max(peak, row.largestSwing(i));
        int lowest = 100, highest = 0;
        for (int i : row.selection().reeds)
            if (row.largestSwing(i) > peak / 2) {
                lowest = std::min(lowest, i);
                highest = std::max(highest, i);
            }
        return std::pair{lowest, highest};
    };
    const auto [broadLow, broadHigh] = bandAboveHalf(Envelope::Hard, 0.5);
    const auto [narrowLow, narrowHigh] = bandAboveHalf(Envelope::Soft, 3);
    // 0.5 s: half height about 1.2 Hz (6 reeds) either side; 3 s soft: within 0.4 Hz.
    QVERIFY(broadHigh - broadLow >= 10);
    QVERIFY(narrowHigh - narrowLow <= 4);
    // Reed 50 is the 20 Hz reed, so the soft band has to stay within two reeds of it.
    QVERIFY(narrowLow >= 48 && narrowHigh <= 52);
}

void ReedMeterTest::maximaAreTrackedOnlyAfterTheForcing()
{
    ReedRow row(Forcing(Envelope::Hard, 20, 0.5));
    // No change may carry maxima before the row reports steady.
    while (!row.steadyReached()) {
        for (const auto& c : row.advance())
            QVERIFY(!c.maxima);
    }
    // For ts = 0.5, steady is reached on the first frame at or past 1.2 ts = 0.6 s, so at most one
    // dt later.
    QVERIFY(row.time() >= 0.6 && row.time() < 0.6 + ReedRow::dt + 1e-12);
    QVERIFY(!row.tracksMaxima());
    for (int frame = 0; frame < 200; ++frame) {
        for (const auto& c : row.advance()) {
            QVERIFY(c.maxima);
            // Once tracking runs, the largest maximum bounds both the current displacement and the
            // previous maximum.
            QVERIFY(c.largestMax >= std::abs(c.newX));
            QVERIFY(c.previousMax <= c.largestMax);
        }
    }
}

void ReedMeterTest::inputRules_data()
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("frequency");
    QTest::addColumn<bool>("duration");
    QTest::newRow("0, also what \"0,5\" reads as") << 0.0 << false << false;
    // Frequencies are accepted from 14 to 27 Hz and durations from 0.2 to 3 s, both ends included;
    // negative, NaN and infinite values are rejected by both.
    QTest::newRow("0.2") << 0.2 << false << true;
    QTest::newRow("0.19") << 0.19 << false << false;
    QTest::newRow("0.5") << 0.5 << false << true;
    QTest::newRow("3") << 3.0 << false << true;
    QTest::newRow("3.01") << 3.01 << false << false;
    QTest::newRow("13.99") << 13.99 << false << false;
    QTest::newRow("14") << 14.0 << true << false;
    QTest::newRow("20") << 20.0 << true << false;
    QTest::newRow("27") << 27.0 << true << false;
    QTest::newRow("27.01") << 27.01 << false << false;
    QTest::newRow("-20") << -20.0 << false << false;
    QTest::newRow("NaN") << nan << false << false;
    QTest::newRow("inf") << inf << false << false;
}

void ReedMeterTest::inputRules()
{
    QFETCH(double, value);
    QFETCH(bool, frequency);
    QFETCH(bool, duration);
    QCOMPARE(ForcingInput::acceptsFrequency(value), frequency);
    QCOMPARE(ForcingInput::acceptsDuration(value), duration);
}

void ReedMeterTest::envelopeAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("envelope");   // -1: asked again
    QTest::newRow("h") << "h" << int(Envelope::Hard);
    QTest::newRow("w") << "w" << int(Envelope::Soft);
    QTest::newRow("upper case") << "H" << -1;
    QTest::newRow("leading blank") << " h" << -1;
    QTest::newRow("trailing blank") << "w " << -1;
    QTest::newRow("word") << "hart" << -1;
    QTest::newRow("other letter") << "x" << -1;
}

void ReedMeterTest::envelopeAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, envelope);
    // Only the exact strings "h" and "w" parse. Case, blanks or extra letters give no value, which
    // the test records as -1.
    const auto parsed = ForcingInput::envelope(answer.toStdString());
    QCOMPARE(parsed ? int(*parsed) : -1, envelope);
}

QTEST_APPLESS_MAIN(ReedMeterTest)
#include "reed_meter_test.moc"
