#include "preview/pages/Subject.hpp"

namespace preview {

const std::vector<Subject>& subjects() {
    static const std::vector<Subject> table = [] {
        std::vector<Subject> all;
        for (auto group : {panelSubjects, paletteSubjects, textSubjects, symbolSubjects}) {
            for (auto& subject : group()) all.push_back(std::move(subject));
        }
        return all;
    }();
    return table;
}

} // namespace preview
