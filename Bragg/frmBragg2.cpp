/*
 * Runs demonstration 16 as a script in stages. First a proposal and its parameters are chosen and
 * the scene with the rays and the angle scale is drawn. Then the planes are added one by one, and
 * their intensity curves over the scale sharpen into the reflex. On request, the phasor chain is
 * drawn for one scale row. stage_ says where the next pass of script resumes; each pass does the
 * work of its stage and ends with the caption back at Weiter. crystal_ is made at the end of the
 * selection and feeds both computePlane and computeChain; againFlag_ lets the again button cut a
 * pass short at its next wait.
 */
#include "frmBragg2.h"

#include "input_box.h"
#include "number_text.h"
#include "picture_scale.h"
#include "standard_controls.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace bragg {

using namespace shell;

namespace {

// Red marks the incident wave and the final curve; the planes alternate between green and blue.
const QColor kRed = rgb(255, 0, 0);
const QColor kBlue = rgb(0, 0, 255);
const QColor kGreen = rgb(0, 180, 0);
// The construction lines and the frame: colour values that are practically black.
const QColor kConstruction = QColor::fromRgb(12, 0, 0);
const QColor kTicks = QColor::fromRgb(14, 0, 0);
const QColor kFrame = QColor::fromRgb(1, 0, 0);
// Every input box of the script appears at this point.
constexpr QPoint kAskAt(5020, 7800);

DemoSetup braggSetup()
{
    DemoSetup s;
    s.window = WindowSpec{
        QStringLiteral("frmBragg2"),
        QStringLiteral("16) Beugung an mehreren Kristallebenen nach Bragg"),
        QSize(11370, 8595),
        windowColour(),
        Chrome::TitleBar,
        12,
        {
            picture_scale::inPixels(pictureBox("PicZ", 120, 360, 6585, 7185).background(windowColour())).hidden(),
            standard::controlPanel(6180, 7320, 5130, 1215),
            button("cmdText", 6240, 7440, 855, 555, "Text").pt(9.75),
            standard::printButton(6240, 7980, 855, 495, QStringLiteral("cmdDruck")).pt(9.75),
            standard::menuButton(7140, 7440, 1335, 1035, "  &Neben-      Hauptmenü     Ende").pt(9.75),
            button("cmdStart", 8520, 7440, 1755, 675, "&Weiter").pt(12).bold(),
            button("cmdzuruck", 8520, 8100, 1755, 375, "nochmal+Weiter").pt(9.75),
            button("cmdL", 10320, 7440, 915, 1035, "Spirale löschen").pt(9.75).hidden(),
        }};
    // The script draws in a logical field 680 wide and 500 high, mapped onto the window's size:
    // one unit spans 11370/680 ≈ 16.7 window units across and 8595/500 ≈ 17.2 down.
    s.scale = {11370.0 / 680, 8595.0 / 500};
    s.fontPoints = 12;
    s.fontBold = true;
    s.protocol = Protocol::Toggle;
    s.textKind = TextKind::Plain;
    s.frozenWhenPrinting = {QStringLiteral("PicZ")};
    s.explanation = ExplanationSpec{
        QStringLiteral("frmtxt"),
        QSize(8070, 4230),
        {
            explanationText(0, 240, 120, 7590, 330, "Aufbau einer Bragg-Linie an hintereinander liegenden Netzebenen").bold(),
            explanationText(1, 240, 540, 7590, 900,
                            "Nach Wahl der Atomzahl z und des Abstands d der n Netzebenen sowie der Wellenlänge WL wird "
                            "gezeigt, wie sich eine Bragg-Linie an hintereinander liegenden Netzebenen aufbaut."),
            explanationText(2, 240, 1440, 7590, 330, "Das Endergebnis wird rot markiert."),
            explanationText(3, 240, 1800, 6900, 900,
                            "Die Linienschärfe hängt von der Atomzahl z je Netzebene ab.            Sie können auch "
                            "ungeordnete Atomlagen untersuchen                sowie Abweichungen von der Bragg-Bedingung."),
            explanationText(4, 240, 2760, 7590, 330, "Am Schluss werden die addierten Zeiger ausgegeben."),
            explanationText(5, 240, 3120, 7590, 600,
                            "In (e) können Sie alle Parameter frei wählen; ungünstige Wahl  führt zum Abbruch."),
            explanationOk(3420, 3720, 1215, 375),
        }};
    return s;
}

// Each box offers a suggested answer, which the box's own default text carries.
InputBoxSpec question(const QString& prompt, const QString& title, const QString& answer)
{
    return {prompt, title, answer, kAskAt};
}

InputBoxSpec choiceQuestion()
{
    return question(QStringLiteral("Wahl der Vorschläge    a .... g, \rempfohlen a "), QStringLiteral("Wahl"),
                    QStringLiteral("a"));
}
InputBoxSpec atomsQuestion()
{
    return question(QStringLiteral("Atomzahl z in einer Ebene <1> ... 3  ... 60 \rz zwischen  1 und 60\r"
                                   "empfohlen z = <1>, 3 , 6, 9 , ... Atome je Ebene"),
                    QStringLiteral("Atomzahl z"), QStringLiteral("1"));
}
InputBoxSpec wavelengthQuestion()
{
    return question(QStringLiteral("Wellenlänge WL   1 .. <3> .. 5 cm \rWL zwischen  1 und 5 cm\rempfohlen 3 cm "),
                    QStringLiteral("Wellenlänge WL "), QStringLiteral("3"));
}
InputBoxSpec spacingQuestion()
{
    return question(QStringLiteral("Netzebenen-Abstand d  2 .. <4> .. 10 cm \rd  zwischen 2 und 10 cm\rempfohlen 4 cm"),
                    QStringLiteral("Netzebenen-Abstand d"), QStringLiteral("4"));
}
InputBoxSpec anyAtomsQuestion()
{
    return question(QStringLiteral("Atomzahl z in einer Ebene 1 .. <12> .. 60 \rz zwischen  1 und 60\r"
                                   "empfohlen z = 12 Atome je Ebene"),
                    QStringLiteral("Atomzahl z"), QStringLiteral("12"));
}
InputBoxSpec orderQuestion()
{
    return question(QStringLiteral("Ordnungszahl k    <1> .2. 3 \rk  zwischen  1 und 3\rempfohlen k = 1 "),
                    QStringLiteral("Ordnungszahl k "), QStringLiteral("1"));
}
InputBoxSpec planesQuestion()
{
    return question(QStringLiteral("Zahl der Netzebenen n  1 ... <16> \rn  zwischen  1 und 16\rempfohlen n = 16 "),
                    QStringLiteral("Netzebenenzahl n "), QStringLiteral("16"));
}
InputBoxSpec arrangementQuestion()
{
    return question(QStringLiteral("Atomanordnung <r>egelmäßig / ungeordnet  r / u \r  r oder u \rempfohlen r "),
                    QStringLiteral("Atomanordnung "), QStringLiteral("r"));
}
InputBoxSpec incidenceQuestion()
{
    return question(QStringLiteral("Statt 22° aus (a) soll Einfallswinkel sein: 5°...<25°> 50° \r"
                                   "Einfall zwischen  5° und 50°\rempfohlen 25° "),
                    QStringLiteral("'Falscher' Einfallswinkel:  "), QStringLiteral("25"));
}

// Typed values a box takes: a number within its range, or its integer part within it.
std::function<bool(const QString&)> within(double low, double high)
{
    // A reading that is not finite is refused, as is one outside the closed range. For example,
    // within(1, 60) takes "1.7" but refuses "60.5".
    return [low, high](const QString& a) {
        const double v = readNumber(a);
        return std::isfinite(v) && v >= low && v <= high;
    };
}
std::function<bool(const QString&)> wholeWithin(int low, int high)
{
    // The integer part is tested, so wholeWithin(1, 3) takes "3.9" as 3 and refuses "0.9".
    return [low, high](const QString& a) {
        const double v = std::floor(readNumber(a));
        return std::isfinite(v) && v >= low && v <= high;
    };
}
// Rounds down, so after within(1, 60) an answer of "1.7" gives 1 atom.
int whole(const QString& a) { return static_cast<int>(std::floor(readNumber(a))); }

QString degreesText(double radians, const QString& pattern)
{
    // Converts to degrees before formatting, so "##.0" shows one decimal, e.g. 22.0° for proposal
    // a.
    return NumberText::format(degrees(radians), pattern) + QStringLiteral("°");
}

}  // namespace

frmBragg2::frmBragg2(Program& program) : DemoWindow(program, braggSetup())
{
    // The window sets its run button's captions itself.
    disconnect(&runner(), &Runner::captionChanged, button("cmdStart"), nullptr);
    // With the default link removed, every caption of the run button passes through setCaption.
    connect(&runner(), &Runner::captionChanged, this, &frmBragg2::setCaption);
    // Paces the planes: each plane's curve stays at least planePeriod before the next one is
    // computed.
    runner().setMinimumFrameDelay(planePeriod);
    connect(&surface(), &Surface::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF at) { pressSurface(at); });
    connect(button("cmdL"), &QPushButton::clicked, this, &frmBragg2::clearSpiral);
    // The text button pauses the planes at once; the explanation's close confirms it.
    connect(button("cmdText"), &QPushButton::clicked, this, [this] {
        runner().setRunFlag(0);
        setCaption(QStringLiteral("&Weiter"));
    });
    // The first plane is green; computePlane's loop swaps the colour after each plane.
    planeColour_ = kGreen;
}

void frmBragg2::setCaption(const QString& caption) { button("cmdStart")->setText(caption); }

// All randomness, the atom disorder and the thermal shake, comes from the program's generator,
// which onRunButton seeds.
double frmBragg2::uniform() { return program().random().next(); }

// ----- Clicks -----

void frmBragg2::onRunButton()
{
    Runner& run = runner();
    if (run.state() == Runner::State::Running) {
        // While planes are computed a press pauses at the end of the current plane, and a
        // second one before then takes the pause back. Nothing else of a pass can be stopped.
        if (stage_ == Planes)
            run.runClick();
        return;
    }
    // Seeded from milliseconds since midnight, so each new pass draws a different disordered
    // crystal and a different shake.
    program().random().seed(static_cast<std::uint64_t>(double(program().clock().secondsSinceMidnight()) * 1000));
    run.setRunFlag(0);
    run.runClick();
}

void frmBragg2::onAgainButton()
{
    // The flag is read by takeAgain at the script's next wait. That wait then ends the plane loop
    // or the pass, and the next pass starts a new choice, because stage_ is back at Selection.
    againFlag_ = true;
    // Re-enables the run button, which the last plane disables.
    button("cmdStart")->setEnabled(true);
    stage_ = Selection;
    setCaption(QStringLiteral("&Weiter"));
}

void frmBragg2::pressSurface(QPointF at)
{
    // Any press, even one outside the scale, offers the button that clears the spiral.
    button("cmdL")->show();
    // Before the planes are finished, or while a pass runs, nothing more happens.
    if (stage_ < Finished || runner().state() == Runner::State::Running)
        return;
    // Only a click on the angle scale chooses a direction; elsewhere there is none to show.
    if (!(at.x() > 200 && at.y() < scaleRows))
        return;
    // A row turns into a height above the plane level, 1000 per row: a click 10 rows above the
    // bottom of the scale gives height_ 10000.
    height_ = heightOfRow(std::round(at.y()));
    controls().widget(QStringLiteral("PicZ"))->show();
    phasorMode_ = true;
    runner().setRunFlag(0);
    // The click starts the pass itself. With stage_ at Finished, that pass draws the chain for
    // height_; the run button stays disabled after the last plane, so a click on the scale is what
    // starts the chain.
    onRunButton();
}

void frmBragg2::clearSpiral()
{
    // Clears the chain picture and hides it. phasorMode_ stays false until the next click on the
    // scale.
    Surface* picture = controls().pictureBox(QStringLiteral("PicZ"));
    picture->clear();
    picture->hide();
    phasorMode_ = false;
}

// ----- The script -----

Script frmBragg2::script()
{
    Runner& run = runner();
    Surface& s = surface();
    // The loop lets an again press during the planes fall through to a new selection within the
    // same pass.
    for (;;) {
        if (stage_ == Planes && crystal_) {
            bool again = false;
            for (;;) {
                computePlane();
                // If any scale row's intensity is not finite, the choice fails, and the next press
                // starts a new selection.
                if (!crystal_->finite()) {
                    fail();
                    co_return;
                }
                // After the last plane the loop ends without a further wait.
                if (crystal_->planesAdded() >= parameters_.planes)
                    break;
                planeColour_ = planeColour_ == kGreen ? kBlue : kGreen;
                // The class sees each plane's curve before the next one comes.
                co_await run.pacedFrame(Planes);
                // An again press during the wait breaks off the planes; the planes added so far
                // are dropped when the selection resets crystal_.
                if (takeAgain()) {
                    again = true;
                    break;
                }
                // With a pause requested the pass ends. stage_ stays at Planes and crystal_ keeps
                // its planes, so the next press continues with the next plane.
                if (run.runFlag() == 0) {
                    setCaption(QStringLiteral("&Weiter"));
                    co_return;
                }
            }
            if (again) {
                stage_ = Selection;
                continue;
            }
            // finishPlanes moves to Finished, so the next pass draws a phasor chain.
            finishPlanes();
            co_return;
        }
        if (stage_ == Finished && crystal_) {
            // Draws the chain for the row last clicked, then waits for events before the pass
            // ends.
            computeChain();
            co_await run.eventPump(Finished);
            run.setRunFlag(0);
            setCaption(QStringLiteral("&Weiter"));
            co_return;
        }

        // The selection.
        stage_ = Selection;
        run.setRunFlag(0);
        setCaption(QStringLiteral("&Weiter"));
        button("cmdStart")->setEnabled(true);
        s.foreColor = Qt::black;
        s.clear();
        clearSpiral();
        button("cmdL")->hide();
        crystal_.reset();
        chain_.clear();
        againFlag_ = false;
        otherAngle_ = false;
        drawChoices();
        // Lets the list of proposals appear before the box asks for a choice.
        co_await run.eventPump(Selection);

        const QString answer = co_await askText(run, choiceQuestion());
        // An empty answer ends the pass with stage_ at Selection, so the next press starts the
        // choice over.
        if (answer.isEmpty())
            co_return;
        choice_ = answer;
        const std::optional<Proposal> chosen =
            answer.size() == 1 ? proposal(answer.at(0).toLatin1()) : std::optional<Proposal>{};
        Parameters p = chosen ? chosen->parameters : previous_.value_or(Parameters{});
        // z is asked for b and d, and for an answer that names no proposal.
        if (!chosen || chosen->asksAtoms) {
            const QString z = co_await askTextUntil(run, atomsQuestion(), within(1, 60));
            if (z.isEmpty())
                co_return;
            p.atoms = whole(z);
        }
        // Only g asks for all parameters; its later question for z overrides the z of proposal a.
        if (chosen && chosen->asksEverything) {
            const QString wl = co_await askTextUntil(run, wavelengthQuestion(), within(1, 5));
            if (wl.isEmpty())
                co_return;
            p.wavelength = readNumber(wl);
            const QString d = co_await askTextUntil(run, spacingQuestion(), within(2, 10));
            if (d.isEmpty())
                co_return;
            p.spacing = readNumber(d);
            const QString z = co_await askTextUntil(run, anyAtomsQuestion(), within(1, 60));
            if (z.isEmpty())
                co_return;
            p.atoms = whole(z);
            const QString k = co_await askTextUntil(run, orderQuestion(), wholeWithin(1, 3));
            if (k.isEmpty())
                co_return;
            p.order = whole(k);
            const QString n = co_await askTextUntil(run, planesQuestion(), wholeWithin(1, 16));
            if (n.isEmpty())
                co_return;
            p.planes = whole(n);
            const QString a = co_await askTextUntil(run, arrangementQuestion(), [](const QString& t) {
                return t == QStringLiteral("r") || t == QStringLiteral("u");
            });
            if (a.isEmpty())
                co_return;
            p.ordered = a == QStringLiteral("r");
        }
        parameters_ = p;
        // braggSine gives k·WL/(2d). For a: 1·3/8 = 0.375, giving an angle of about 22.0°. In g, k
        // 3, WL 5 and d 2 give 3.75, which has no angle, so NaN leads to fail.
        braggAngle_ = braggAngle(braggSine(p));
        if (!std::isfinite(braggAngle_)) {
            fail();
            co_return;
        }
        // e and g ask for a different angle of incidence; the true Bragg angle is printed over the
        // list before the box opens.
        if (chosen && chosen->asksIncidence) {
            s.setFontSize(12);
            s.setFontBold(false);
            s.printAt(335, 290, QStringLiteral("richtiger Bragg-Winkel wäre ") + degreesText(braggAngle_, "##.0"));
            otherAngle_ = true;
            const QString angle = co_await askTextUntil(run, incidenceQuestion(), wholeWithin(5, 50));
            if (angle.isEmpty())
                co_return;
            // Only whole degrees between 5 and 50 are used.
            incidence_ = radians(whole(angle));
        } else {
            // Without such a question the crystal is lit exactly at the Bragg angle.
            incidence_ = braggAngle_;
        }
        // Kept only once the angle is valid, so a failed choice is not reused by an answer that
        // names no proposal.
        previous_ = p;
        drawScene();
        co_await run.eventPump(Selection);
        // An again press while the scene is shown ends the pass before any crystal exists.
        if (takeAgain())
            co_return;
        // The frame of the plane counter, and the atoms.
        s.box({10, 435}, {135, 495}, kFrame);
        s.line({135, 435}, {175, 435}, kFrame);
        s.line({175, 435}, {165, 430}, kFrame);
        s.line({175, 435}, {165, 440}, kFrame);
        s.foreColor = Qt::black;
        s.printAt(15, 440, NumberText::plain(p.planes) + QStringLiteral(" Netzebenen "));
        s.printAt(15, 455, QStringLiteral("werden untersucht"));
        // The crystal is built for the chosen incidence angle; its disorder draws on the seeded
        // generator through uniform.
        crystal_ = std::make_unique<Crystal>(p, incidence_, [this] { return uniform(); });
        chainAtomsDrawn_ = false;
        planeColour_ = kGreen;
        // The pass ends here, so the first plane waits for the next press of the run button.
        stage_ = Planes;
        run.setRunFlag(0);
        setCaption(QStringLiteral("&Weiter"));
        co_return;
    }
}

// ----- Pictures -----

void frmBragg2::drawChoices()
{
    Surface& s = surface();
    s.setFontSize(12);
    s.setFontBold(true);
    s.printAt(5, 10, QStringLiteral("Bragg-Reflexion bei steigender Netzebenenzahl"));
    s.setFontBold(false);
    s.printAt(5, 40, QStringLiteral("Sie können zwischen den Vorschlägen a bis g auswählen:"));
    s.printAt(5, 70, QStringLiteral("WL: Wellenlänge;        d: Netzebenenabstand;        z: Atomzahl in Ebene;           "
                                    "k: Ordnungszahl"));
    s.setFontBold(true);
    s.printAt(5, 110, QStringLiteral("a) Normal                                     WL = 3          d = 4              "
                                     "z = 12                   k = 1 "));
    s.setFontBold(false);
    s.printAt(5, 130, QStringLiteral("b) z Atome in jeder Ebene                    WL = 3              d = 4              "
                                     "    z wählbar                    k = 1 "));
    s.printAt(5, 150, QStringLiteral("c) nur 2. Ordnung sichtbar                    WL = 2              d = 4             "
                                     "     z = 2                            k = 2 "));
    s.printAt(5, 170, QStringLiteral("d) mehr Reflexe                                      WL = 1              d = 4      "
                                     "            z = 1 (später 3, 6,..)   k = 1  "));
    s.printAt(5, 190, QStringLiteral("e) Abweichung vom Bragg-Winkel 22° aus (a):"));
    s.printAt(216, 210, QStringLiteral("       WL = 3              d = 4                  z = 12                           "
                                       "k = 1  "));
    s.printAt(5, 230, QStringLiteral("f) Atome ungeordnet, sonst wie a)      WL = 3              d = 4                  "
                                     "z = 12                           k = 1 "));
    s.printAt(5, 250, QStringLiteral("g) Beliebige Kombinationen und Erweiterungen, z. B. Wahl der maximalen "
                                     "Netzebenenzahl n"));
    s.printAt(25, 290, QStringLiteral("Mit 'a' erhalten Sie den Vorschlag a) (Normal)"));
}

void frmBragg2::drawScene()
{
    Surface& s = surface();
    const Parameters& p = parameters_;
    // Clears the list of proposals that the choice was made from.
    s.clear();
    s.foreColor = Qt::black;
    s.setFontSize(12);
    s.setFontBold(true);
    s.printAt(10, 7, QStringLiteral("Vorschlag ") + choice_);
    s.setFontBold(false);
    s.printAt(10, 30, QStringLiteral("Wellenlänge WL = ") + NumberText::printItem(p.wavelength));
    s.printAt(10, 50, QStringLiteral("Netzebenen-Abstand d =") + NumberText::printItem(p.spacing));
    s.printAt(10, 70, QStringLiteral("Atomzahl in Ebene z = ") + NumberText::printItem(p.atoms));
    s.printAt(10, 90, QStringLiteral("Ordnungszahl k = ") + NumberText::printItem(p.order));
    s.printAt(10, 110, p.ordered ? QStringLiteral("Atome regelmäßig in Ebene geordnet")
                                 : QStringLiteral("Atome unregelmäßig in Ebene geordnet"));
    s.printAt(10, 130, QStringLiteral("Einfalls-Winkel ß = ") + degreesText(incidence_, "##.0"));
    s.printAt(10, 150, (otherAngle_ ? QStringLiteral("Bragg-Winkel wäre ") : QStringLiteral("Bragg-Winkel ist ")) +
                           degreesText(braggAngle_, "##.0"));
    s.printAt(10, 170, QStringLiteral("Netzebenenzahl n = ") + NumberText::printItem(p.planes));

    // The rays: incident, and the mirrored direction as a row of small circles.
    const double t = std::tan(incidence_);
    s.drawWidth = 1;
    s.line({220, 420}, {-80, 420 - 300 * t}, kConstruction);
    // The reflected direction is dotted every 10 units and rises at the same slope; it ends at x
    // 570, beside the scale line at 571.
    for (int u = 0; u <= 350; u += 10)
        s.circle({220.0 + u, 420 - u * t}, 1, kConstruction);
    // Two arcs of radius 70 mark the angle ß on the incident side and on the reflected side.
    s.arc({220, 420}, 70, std::numbers::pi - incidence_, std::numbers::pi, kConstruction);
    s.arc({220, 420}, 70, 0, incidence_, kConstruction);
    s.line({120, 420}, {320, 420}, kConstruction);

    // The angle scale, tan θ = (420 − y)/350.
    s.line({571, 1}, {571, 420}, kConstruction);
    // A tick is drawn for each degree from 0 to 50, at the row given by rowOfAngle; each 10th tick
    // is longest and each 5th is of middle length.
    for (int theta = 0; theta <= 50; ++theta) {
        const double y = rowOfAngle(radians(theta));
        const double end = theta % 10 == 0 ? 587 : theta % 5 == 0 ? 580 : 575;
        s.line({571, y}, {end, y}, kTicks);
    }
    // The label rows are fixed numbers, not computed from rowOfAngle, so they must be moved by
    // hand if the scale's formula changes.
    const std::pair<int, const char*> labels[] = {{10, "50°"}, {112, "40°"}, {207, "30°"},
                                                  {279, "20°"}, {347, "10°"}, {407, "0°"}};
    for (const auto& [y, text] : labels)
        s.printAt(590, y, QString::fromUtf8(text));
    s.printAt(35, 395, QStringLiteral(" Glanz-Winkel ß"));

    // The incoming wave.
    std::vector<ColouredPoint> wave;
    const QRgb red = kRed.rgb();
    // The wave is 1001 points along the incident ray, 500 units long. The swing of amplitude
    // 20·tan ß goes sideways to the ray; sin(10w) covers 100 radians, about 16 periods.
    for (int i = 0; i <= 1000; ++i) {
        const double w = 0.01 * i;
        const double swing = 20 * t * std::sin(10 * w);
        wave.push_back({{220 - 50 * w + swing, 420 - 50 * w * t - swing}, red});
    }
    s.points(wave);
    s.printAt(40, 315, QStringLiteral("einfallender Strahl"));
    s.printAt(310, 10, QStringLiteral("Wie scharf ist der Bragg-Reflex (rot)?"));
}

void frmBragg2::drawPlaneAtoms(int plane)
{
    Surface& s = surface();
    const Parameters& p = parameters_;
    // Each plane lies below the surface line at 420, by its depth in the crystal.
    const double y = 422 + crystal_->depth(plane);
    if (p.ordered) {
        // Ordered atoms are drawn once at their fixed positions.
        for (int j = 0; j < crystal_->atomsPerPlane(); ++j)
            s.circle({220 + crystal_->atomX(plane, j), y}, 1, planeColour_);
        return;
    }
    // Thermal motion: at every row each atom is drawn with a fresh vertical shake. Circles that
    // land on the same pixel would only be drawn over themselves.
    std::set<std::pair<int, int>> drawn;
    for (int row = scaleRows; row >= 1; --row)
        for (int j = 0; j < crystal_->atomsPerPlane(); ++j) {
            // The shake spans ±d/2 vertically around the plane.
            const QPointF at(220 + crystal_->atomX(plane, j), y + (0.5 - uniform()) * p.spacing);
            const QPoint pixel = s.toDevice(at);
            if (drawn.emplace(pixel.x(), pixel.y()).second)
                s.circle(at, 1, planeColour_);
        }
}

void frmBragg2::computePlane()
{
    Surface& s = surface();
    // The index is the number of planes added so far. drawPlaneAtoms and addPlane must both run
    // with it before addPlane raises the count.
    const int plane = crystal_->planesAdded();
    const bool last = plane == parameters_.planes - 1;
    // Clears the old counter text before the new one is written.
    s.filledBox({12, 470}, {133, 490}, s.backColor());
    s.setFontSize(12);
    s.setFontBold(false);
    s.foreColor = planeColour_;
    s.printAt(15, 470, NumberText::plain(plane + 1) + QStringLiteral("te Netzebene"));
    s.foreColor = Qt::black;
    drawPlaneAtoms(plane);
    crystal_->addPlane(plane);
    // Starting from the bottom row's own value makes the first segment of the red curve a short
    // stroke.
    double previous = crystal_->intensity(scaleRows);
    for (int y = scaleRows; y >= 1; --y) {
        const double intensity = crystal_->intensity(y);
        // The last plane joins neighbouring rows by red strokes into a continuous curve; the
        // earlier planes only dot their values.
        if (last) {
            s.drawWidth = 2;
            s.line({crystal_->curveX(previous) - 3, double(y)}, {crystal_->curveX(intensity) - 1, double(y)}, kRed);
        } else {
            s.circle({crystal_->curveX(intensity), double(y)}, 1, planeColour_);
        }
        s.drawWidth = 1;
        previous = intensity;
    }
    // The run button is disabled after the last plane. It is enabled again by a new selection, an
    // again press or fail.
    if (last)
        button("cmdStart")->setEnabled(false);
}

void frmBragg2::finishPlanes()
{
    Surface& s = surface();
    s.setFontSize(12);
    s.setFontBold(true);
    s.foreColor = kRed;
    s.printAt(390, 385, QStringLiteral("Klick auf Maßstab"));
    s.printAt(390, 400, QStringLiteral("gibt Zeigeraddition"));
    s.foreColor = Qt::black;
    s.setFontBold(false);
    stage_ = Finished;
    runner().setRunFlag(0);
    setCaption(QStringLiteral("&Weiter"));
}

void frmBragg2::computeChain()
{
    const Parameters& p = parameters_;
    // The atoms are drawn over the scene once per crystal; a new crystal resets the flag.
    if (!chainAtomsDrawn_) {
        for (int c = 0; c < p.planes; ++c)
            drawPlaneAtoms(c);
        chainAtomsDrawn_ = true;
    }
    chain_.clear();
    Phasor sum;
    // chain_ holds the running sums, so the last entry is the total of all planes for this row.
    for (int c = 0; c < p.planes; ++c) {
        // For disordered atoms, planeSum draws a fresh shake at each call, so two clicks on the
        // same row can give different chains.
        sum += crystal_->planeSum(c, height_);
        chain_.push_back(sum);
    }
    Surface& picture = *controls().pictureBox(QStringLiteral("PicZ"));
    // The picture shrinks as z grows: 1 atom gives f = 6, and 12 atoms give 6/√12 ≈ 1.73.
    const double f = 6 / std::sqrt(double(p.atoms));
    const QPointF origin(200, 250);
    // The sine component points right and the cosine component points up, around the fixed origin.
    const auto at = [&](const Phasor& q) { return origin + QPointF(f * q.sin, -f * q.cos); };
    picture.drawWidth = 1;
    Phasor before;
    for (const Phasor& q : chain_) {
        picture.line(at(before), at(q), kBlue);
        before = q;
    }
    // A blue ring marks where the chain starts, and a red arrow shows the sum.
    picture.circle(origin, 5, kBlue);
    picture.drawWidth = 2;
    picture.line(origin, at(sum), kRed);
    picture.circle(at(sum), 2, kRed);
    picture.drawWidth = 1;
    // Counts each chain drawn, across all clicks.
    ++chainsDrawn_;
}

void frmBragg2::fail()
{
    Surface& s = surface();
    s.setFontSize(12);
    s.setFontBold(true);
    const QString note = QStringLiteral("Die Parameterwahl war ungünstig.");
    const QString next = QStringLiteral("Neue Parameter nach Klick auf 'Weiter'.");
    // A choice that fails does so over the list of proposals: the note gets a clear ground.
    s.filledBox({186, 28}, {194 + std::max(s.textWidth(note), s.textWidth(next)), 67}, s.backColor());
    s.foreColor = kRed;
    s.printAt(190, 30, note);
    s.printAt(190, 50, next);
    s.foreColor = Qt::black;
    button("cmdStart")->setEnabled(true);
    // Failed matches neither the plane nor the chain branch of script, so the next press starts a
    // new selection.
    stage_ = Failed;
    runner().setRunFlag(0);
    setCaption(QStringLiteral("&Weiter"));
}

}  // namespace bragg
