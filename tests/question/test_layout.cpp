/*
 * Tests that record_layout captures each control's geometry and font once, and that scale_layout
 * later sets them from that record in proportion to the window's new size. Left, width and x
 * follow the width factor, top, height and y follow the height factor, and fonts follow the
 * smaller of the two. FakeWindow and FakeControl give both functions a window whose controls hold
 * only the values each test sets, so the arithmetic can be checked exactly. The last three tests
 * drive the real question screen through RunningTest instead. Each test records at the starting
 * size, changes the size, then scales, and the load-time test checks that returning to the first
 * size restores the first values.
 */
#include <QtTest>
#include <array>
#include <optional>
#include <vector>

#include "question/layout.h"
#include "running_test.h"

namespace {

// A control that has only the properties it is given, and can refuse some of them.
enum Property {
    p_font_size,
    p_height,
    p_left,
    p_top,
    p_width,
    p_x1,
    p_x2,
    p_y1,
    p_y2,
    // Kept last so it equals the number of properties and sizes both arrays of FakeControl.
    property_count
};

struct FakeControl {
    // An empty optional means the control lacks that property; every slot starts empty.
    std::array<std::optional<double>, property_count> value;
    // Value-initialized to all false; a true entry makes set fail for that property while its
    // value stays readable, so record_layout still sees it.
    std::array<bool, property_count> refuses{};

    // Builds a control with a box and, when font is given, a font size; nullopt yields a box with
    // no font, like a picture.
    static FakeControl box(double l, double t, double w, double h, std::optional<double> font) {
        FakeControl c;
        c.value[p_left] = l;
        c.value[p_top] = t;
        c.value[p_width] = w;
        c.value[p_height] = h;
        c.value[p_font_size] = font;
        return c;
    }
    // Builds a line that has only end points, so any box or font step on it has nothing to set.
    static FakeControl line(double a1, double b1, double a2, double b2) {
        FakeControl c;
        c.value[p_x1] = a1;
        c.value[p_y1] = b1;
        c.value[p_x2] = a2;
        c.value[p_y2] = b2;
        return c;
    }

    // Fails without changing anything when the property is absent or refused, so a setter can
    // never add a property the control did not start with; the bool reports whether the value
    // took.
    bool set(Property p, double v) {
        if (!value[p] || refuses[p]) {
            return false;
        }
        value[p] = v;
        return true;
    }
    std::optional<double> font_size() const { return value[p_font_size]; }
    std::optional<double> height() const { return value[p_height]; }
    std::optional<double> left() const { return value[p_left]; }
    std::optional<double> top() const { return value[p_top]; }
    std::optional<double> width() const { return value[p_width]; }
    std::optional<double> x1() const { return value[p_x1]; }
    std::optional<double> x2() const { return value[p_x2]; }
    std::optional<double> y1() const { return value[p_y1]; }
    std::optional<double> y2() const { return value[p_y2]; }
    bool set_font_size(double v) { return set(p_font_size, v); }
    bool set_height(double v) { return set(p_height, v); }
    bool set_left(double v) { return set(p_left, v); }
    bool set_top(double v) { return set(p_top, v); }
    bool set_width(double v) { return set(p_width, v); }
    bool set_x1(double v) { return set(p_x1, v); }
    bool set_x2(double v) { return set(p_x2, v); }
    bool set_y1(double v) { return set(p_y1, v); }
    bool set_y2(double v) { return set(p_y2, v); }
};

// Starts at 1000 by 1000, so every factor in the tests is the new size divided by 1000; tests
// assign w and h directly between recording and scaling.
struct FakeWindow {
    double w = 1000, h = 1000;
    std::vector<FakeControl> owned;
    // Pointers into owned, filled once in the constructor; owned must not grow afterwards, or
    // these would no longer point at its elements.
    std::vector<FakeControl*> list;

    explicit FakeWindow(std::vector<FakeControl> controls) : owned(std::move(controls)) {
        for (FakeControl& c : owned) {
            list.push_back(&c);
        }
    }
    double width() const { return w; }
    double height() const { return h; }
    const std::vector<FakeControl*>& controls() const { return list; }
};

// Every property of every control of a real window, to compare two layouts.
QStringList snapshot(Form& form) {
    QStringList out;
    // Each present value becomes one string name.property=value, in a fixed order per control, so
    // two snapshots are equal only when the same controls have the same properties with the same
    // values.
    for (Control* c : form.controls()) {
        const std::array<std::pair<const char*, std::optional<double>>, 9> values{{
            {"font", c->font_size()},
            {"left", c->left()},
            {"top", c->top()},
            {"width", c->width()},
            {"height", c->height()},
            {"x1", c->x1()},
            {"x2", c->x2()},
            {"y1", c->y1()},
            {"y2", c->y2()},
        }};
        for (const auto& [property, value] : values) {
            if (value) {
                out << QStringLiteral("%1.%2=%3").arg(c->name(), property).arg(*value);
            }
        }
    }
    return out;
}

}  // namespace

class TestLayout : public QObject {
    Q_OBJECT
  private slots:
    // Expected values start from a box at 100,200 sized 300 by 400 with an 8.25 font and a line
    // from 10,30 to 20,40, in a 1000 by 1000 window. The font is recorded as 8, so even the same
    // size gives 8, not 8.25.
    void scales_by_each_factor_data() {
        QTest::addColumn<double>("new_width");
        QTest::addColumn<double>("new_height");
        QTest::addColumn<QList<double>>("box");   // left, top, width, height, font
        QTest::addColumn<QList<double>>("line");  // x1, y1, x2, y2
        QTest::newRow("same size, whole values")
            << 1000.0 << 1000.0 << QList<double>{100, 200, 300, 400, 8}
            << QList<double>{10, 30, 20, 40};
        QTest::newRow("twice as wide") << 2000.0 << 1000.0 << QList<double>{200, 200, 600, 400, 8}
                                       << QList<double>{20, 30, 40, 40};
        // Factors 2 and 1.5: the smaller, 1.5, turns the font 8 into 12.
        QTest::newRow("twice as wide, 1.5 times as high")
            << 2000.0 << 1500.0 << QList<double>{200, 300, 600, 600, 12}
            << QList<double>{20, 45, 40, 60};
        // Factors 1 and 2: the smaller, 1, keeps the font at 8 while heights and y values double.
        QTest::newRow("only higher: fonts stay")
            << 1000.0 << 2000.0 << QList<double>{100, 400, 300, 800, 8}
            << QList<double>{10, 60, 20, 80};
        // Factors 0.5 and 0.75: the box top is 200 x 0.75 = 150, the font 8 x 0.5 = 4, and the
        // line's y1 30 x 0.75 = 22.5.
        QTest::newRow("smaller: fonts by the smaller factor")
            << 500.0 << 750.0 << QList<double>{50, 150, 150, 300, 4}
            << QList<double>{5, 22.5, 10, 30};
    }
    void scales_by_each_factor() {
        QFETCH(double, new_width);
        QFETCH(double, new_height);
        QFETCH(QList<double>, box);
        QFETCH(QList<double>, line);
        FakeWindow window(
            {FakeControl::box(100, 200, 300, 400, 8.25), FakeControl::line(10, 30, 20, 40)});
        // Recording happens at 1000 by 1000 and only then is the size changed, so the factors are
        // the new size over 1000.
        const LayoutTable table = record_layout(window);
        window.w = new_width;
        window.h = new_height;
        scale_layout(window, table);

        const FakeControl& b = window.owned[0];
        QCOMPARE(QList<double>({*b.left(), *b.top(), *b.width(), *b.height(), *b.font_size()}),
                 box);
        const FakeControl& l = window.owned[1];
        QCOMPARE(QList<double>({*l.x1(), *l.y1(), *l.x2(), *l.y2()}), line);
        // A line has no box and no font: those steps are skipped, not invented.
        QVERIFY(!l.left() && !l.width() && !l.font_size());
    }

    void missing_or_refused_properties_are_skipped_one_by_one() {
        FakeControl timer;  // no property at all
        FakeControl picture = FakeControl::box(100, 100, 100, 100, std::nullopt);
        FakeControl label = FakeControl::box(100, 100, 100, 100, 10);
        label.refuses[p_font_size] = true;  // a font the system will not draw
        FakeWindow window({timer, picture, label, FakeControl::box(100, 100, 100, 100, 10)});
        const LayoutTable table = record_layout(window);
        // The table is indexed from 1 in window order: entries[1] is the timer, whose absent left
        // is recorded as 0, and entries[2] the picture, with font 0 and its real left of 100.
        QCOMPARE(table.entries[1].left, std::int16_t(0));
        QCOMPARE(table.entries[2].font_size, std::int16_t(0));
        QCOMPARE(table.entries[2].left, std::int16_t(100));

        // Factor 2 both ways: the label's refused font stays 10 while its height still doubles,
        // and the last, unrefused control goes from 10 to 20.
        window.w = 2000;
        window.h = 2000;
        scale_layout(window, table);
        QVERIFY(!window.owned[0].left());
        QVERIFY(!window.owned[1].font_size());
        QCOMPARE(*window.owned[1].width(), 200.0);
        // The refused font does not stop the steps after it.
        QCOMPARE(*window.owned[2].font_size(), 10.0);
        QCOMPARE(*window.owned[2].height(), 200.0);
        QCOMPARE(*window.owned[3].font_size(), 20.0);
        QCOMPARE(*window.owned[3].left(), 200.0);
    }

    void controls_past_the_fiftieth_keep_their_geometry() {
        // Fifty-two identical boxes, widened threefold with the height left at 1000: owned[49],
        // the fiftieth, goes from 100 to 300, while the two after it keep 100.
        std::vector<FakeControl> controls(52, FakeControl::box(100, 100, 100, 100, 10));
        FakeWindow window(controls);
        const LayoutTable table = record_layout(window);
        window.w = 3000;
        scale_layout(window, table);
        QCOMPARE(*window.owned[49].left(), 300.0);
        QCOMPARE(*window.owned[49].width(), 300.0);
        for (std::size_t k : {std::size_t(50), std::size_t(51)}) {
            QCOMPARE(*window.owned[k].left(), 100.0);
            QCOMPARE(*window.owned[k].width(), 100.0);
        }
    }

    // Values are rounded half to even into a signed 16-bit field; anything that rounds outside
    // -32768..32767 is recorded as 0.
    void records_values_that_fit_sixteen_bits_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("recorded");
        QTest::newRow("quarter point font") << 8.25 << 8;
        QTest::newRow("half to even, up") << 13.5 << 14;
        QTest::newRow("half to even, down") << 2.5 << 2;
        QTest::newRow("top of the range") << 32767.4 << 32767;
        // 32767.5 rounds to 32768, one past the top, so it is recorded as 0.
        QTest::newRow("rounds past the top") << 32767.5 << 0;
        QTest::newRow("far above") << 40000.0 << 0;
        QTest::newRow("bottom of the range") << -32768.4 << -32768;
        QTest::newRow("below") << -32769.0 << 0;
    }
    void records_values_that_fit_sixteen_bits() {
        QFETCH(double, value);
        QFETCH(int, recorded);
        // One value serves as both left and font so each row checks both fields; top is an
        // ordinary 100.
        FakeWindow window({FakeControl::box(value, 100, 100, 100, value)});
        const LayoutTable table = record_layout(window);
        QCOMPARE(int(table.entries[1].left), recorded);
        QCOMPARE(int(table.entries[1].font_size), recorded);
        // The other values of the same control are recorded all the same.
        QCOMPARE(int(table.entries[1].top), 100);
        // With the size unchanged the factor is 1, so scaling writes back exactly the recorded
        // value, including 0 for an out-of-range left.
        scale_layout(window, table);
        QCOMPARE(*window.owned[0].left(), double(recorded));
    }

    // The question screen itself.

    void first_show_sets_whole_recorded_values_data() {
        // Fonts on first display are the recorded whole values: 8.25 gives 8, 9.75 gives 10, and
        // 13.5 rounds half to even to 14.
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("font");
        QTest::newRow("8.25 pt button") << "NextButton" << 8.0;
        QTest::newRow("9.75 pt check box") << "Qchoice(1)" << 10.0;
        QTest::newRow("9.75 pt answer") << "abox(6)" << 10.0;
        QTest::newRow("13.5 pt number") << "question_number" << 14.0;
        QTest::newRow("12 pt question") << "Q1" << 12.0;
    }
    void first_show_sets_whole_recorded_values() {
        QFETCH(QString, control);
        QFETCH(double, font);
        RunningTest t;
        t.start_quiz();
        QCOMPARE(t.quest(control)->font_size(), std::optional<double>(font));
    }

    // At width factor 2 NextButton's left 8040 doubles to 16080 while its font stays 8. At factors
    // 2 and 1.5 its height 375 becomes 562.5 and its font 12. At half width its width 1335 becomes
    // 667.5 and its font 4.
    void resizing_the_question_screen_data() {
        QTest::addColumn<double>("fw");
        QTest::addColumn<double>("fh");
        QTest::addColumn<QList<double>>("next");     // left, top, width, height, font
        QTest::addColumn<QList<double>>("divider");  // Line2: x1, y1, x2, y2
        // question_number scales from its recorded 14, so 21 at factor 1.5 and 7 at factor 0.5.
        QTest::addColumn<double>("number_font");
        QTest::newRow("twice as wide") << 2.0 << 1.0 << QList<double>{16080, 5640, 2670, 375, 8}
                                       << QList<double>{17520, 3360, 18720, 3360} << 14.0;
        QTest::newRow("twice as wide, 1.5 times as high")
            << 2.0 << 1.5 << QList<double>{16080, 8460, 2670, 562.5, 12}
            << QList<double>{17520, 5040, 18720, 5040} << 21.0;
        QTest::newRow("half as wide, as high")
            << 0.5 << 1.0 << QList<double>{4020, 5640, 667.5, 375, 4}
            << QList<double>{4380, 3360, 4680, 3360} << 7.0;
    }
    void resizing_the_question_screen() {
        QFETCH(double, fw);
        QFETCH(double, fh);
        QFETCH(QList<double>, next);
        QFETCH(QList<double>, divider);
        QFETCH(double, number_font);
        RunningTest t;
        t.start_quiz();
        Quest& quest = t.program.quest;
        // Both factors apply to the screen's size as it stands after the quiz has started.
        quest.resize(quest.width() * fw, quest.height() * fh);

        Control* b = t.quest("NextButton");
        QCOMPARE(QList<double>({*b->left(), *b->top(), *b->width(), *b->height(), *b->font_size()}),
                 next);
        Control* l = t.quest("Line2");
        QCOMPARE(QList<double>({*l->x1(), *l->y1(), *l->x2(), *l->y2()}), divider);
        QCOMPARE(*t.quest("question_number")->font_size(), number_font);
    }

    void load_time_size_restores_the_load_time_layout() {
        RunningTest t;
        t.start_quiz();
        Quest& quest = t.program.quest;
        const double w = quest.width();
        const double h = quest.height();
        // The snapshot taken right after start is the reference every later size is measured
        // against.
        const QStringList at_load = snapshot(quest);
        quest.resize(w * 2, h * 1.5);
        QVERIFY(snapshot(quest) != at_load);
        quest.resize(w / 7, h / 9);  // fonts too small to draw are refused on the way
        quest.resize(w * 1.3, h * 0.8);
        // Back at the load size every factor is 1, so each property must get its recorded value
        // again despite the sizes in between.
        quest.resize(w, h);
        QCOMPARE(snapshot(quest), at_load);
    }
};

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
