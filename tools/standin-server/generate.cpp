// Builds the client's resources for a run against the stand-in servers (see
// generator/ResourceBuild.h); the build runs it when a source changes.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "generator/ResourceBuild.h"

// Matches each argument against the option table and stores the argument after it through the
// paired pointer; an option left out keeps the field's initial value. Exits with 2 on a usage
// mistake, 1 when the build fails and 0 otherwise, warnings or not.
int main(int argc, char** argv) {
    standin_resources::BuildInputs inputs;
    const std::pair<const char*, std::string*> options[] = {
        {"--src", &inputs.sourceDir},         {"--world", &inputs.worldDir},
        {"--sources", &inputs.packageSourceDir}, {"--resources", &inputs.resourceDir},
        {"--font", &inputs.fontPath},         {"--out", &inputs.outDir},
    };
    for (int i = 1; i < argc; ++i) {
        bool known = false;
        for (const auto& option : options) {
            // An option standing last has no value to take, so it counts as unknown and ends in
            // the usage text.
            if (std::strcmp(argv[i], option.first) == 0 && i + 1 < argc) {
                *option.second = argv[++i];
                known = true;
            }
        }
        if (!known) {
            std::fprintf(stderr,
                         "usage: %s --src DIR --world DIR --sources DIR --resources DIR --font FILE --out DIR\n",
                         argv[0]);
            return 2;
        }
    }
    std::vector<std::string> warnings;
    std::string error;
    const bool built = standin_resources::buildResources(inputs, warnings, error);
    // Printed before the result is looked at, so warnings show for a failed build too.
    for (const std::string& warning : warnings) std::fprintf(stderr, "standin-resources: warning: %s\n", warning.c_str());
    if (!built) {
        std::fprintf(stderr, "standin-resources: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
