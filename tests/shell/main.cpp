#include <QApplication>

// The shell's test classes run in one program; each file offers its own runner.
int run_number_tests(int argc, char* argv[]);
int run_form_tests(int argc, char* argv[]);
int run_artwork_tests(int argc, char* argv[]);

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int failed = run_number_tests(argc, argv);
    failed += run_form_tests(argc, argv);
    failed += run_artwork_tests(argc, argv);
    return failed;
}
