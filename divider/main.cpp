/*
 * Passes Dravik's title, identifier and object factory to startUp, whose result becomes the exit
 * code.
 */
#include "divider/dravik.h"

#include "runtime/window/startup.h"

int main(int, char** argv)
{
    return runtime::startUp(argv[0], {dravik::kProgramTitle, "org.tworesistor.Dravik"}, [] { return std::make_unique<dravik::Dravik>(); });
}
