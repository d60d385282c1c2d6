// The grade table, rendered once; every grade has a row with a non-zero requirement.
#include "server/GradeOperations.h"

#include "server/Router.h"

namespace farmserver {
namespace {

std::string renderGrades(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const GradeInfo& grade : catalog.grades) {
        out.beginObject();
        out.digits("grade", grade.grade);
        out.digits("require_exp", grade.requireExp);
        out.endObject();
    }
    out.endArray();
    return out.str();
}

}  // namespace

GradeOperations::GradeOperations(ServerServices& services) : gradeData_(renderGrades(services.catalog)) {}

void GradeOperations::addTo(Router& router) {
    router.addOperation("Config/grade_config", {true, Access::Public},
                        [this](Operation& op) { op.data.rawValue(gradeData_); });
}

}  // namespace farmserver
