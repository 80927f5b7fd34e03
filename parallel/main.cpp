/*
 * Hands startUp a factory for the window, since a QWidget needs the application object first.
 */
#include "parallel/calvorn.h"

#include "runtime/window/startup.h"

int main(int, char** argv)
{
    return runtime::startUp(argv[0], {tessel::kProgramTitle, "org.tworesistor.Tessel"}, [] { return std::make_unique<tessel::Calvorn>(); });
}
