#include "core/dipscript.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

// A step that runs a callback; the callback gives the next index.
class test_stepst : public script_stepst {
public:
    explicit test_stepst(std::function<int32_t(meeting_contextst &)> run) : run_(std::move(run)) {}
    int32_t execute(active_dipscriptst &, meeting_contextst &context) override {
        ++calls;
        return run_(context);
    }
    int32_t calls = 0;

private:
    std::function<int32_t(meeting_contextst &)> run_;
};

class counted_varst : public active_script_varst {};
class test_var_declst : public script_varst {
public:
    std::unique_ptr<active_script_varst> instantiate() const override { return std::make_unique<counted_varst>(); }
};

class Dipscript : public ::testing::Test {
protected:
    void TearDown() override { dipscript_registry_clear(); }

    // A registered script of that name whose steps run the given callbacks.
    dipscript_infost *script(const std::string &name, std::vector<std::function<int32_t(meeting_contextst &)>> runs) {
        dipscript_infost *info = dipscript_info_construct({name, "[INITIAL_LOAD]", "[DIPSCRIPT:" + name + "]"}, name);
        for (auto &run : runs) {
            auto step = std::make_unique<test_stepst>(std::move(run));
            steps.push_back(step.get());
            info->steps.push_back(std::move(step));
        }
        return info;
    }
    test_stepst *step(size_t i) { return steps[i]; }

    std::vector<test_stepst *> steps;
    int16_t meeting_flags = 0;
};

} // namespace

TEST_F(Dipscript, FindReturnsTheLastOfAName) {
    dipscript_infost *first =
        dipscript_info_construct({"a", "[INITIAL_LOAD]", "[DIPSCRIPT:envoy]"}, "data/dipscript/a");
    dipscript_infost *second =
        dipscript_info_construct({"b", "[INITIAL_LOAD]", "x [DIPSCRIPT:envoy] y"}, "data/dipscript/b");
    dipscript_info_construct({"c", "[INITIAL_LOAD]", "[DIPSCRIPT:trader]"}, "data/dipscript/c");
    EXPECT_EQ(first->name, "envoy");
    EXPECT_EQ(second->file_name, "data/dipscript/b");
    EXPECT_EQ(dipscript_find("envoy"), second);
    EXPECT_EQ(dipscript_find("trader")->file_name, "data/dipscript/c");
    EXPECT_EQ(dipscript_find("Envoy"), nullptr);
    EXPECT_EQ(dipscript_find("envo"), nullptr);
    EXPECT_EQ(dipscript_find(""), nullptr);

    dipscript_info_delete(second);
    EXPECT_EQ(dipscript_find("envoy"), first);
    EXPECT_EQ(dipscript_registry.size(), 2u);
    dipscript_registry_clear();
    EXPECT_EQ(dipscript_find("envoy"), nullptr);
}

TEST_F(Dipscript, RegistryLoadsFilesInByteOrderSkippingUnreadable) {
    ScopedWorkDir dir;
    dir.write("data/dipscript/b_second", "x");
    dir.write("data/dipscript/A_first", "x");
    dir.write("data/dipscript/broken", "x");
    dir.write("data/dipscript/text", "x"); // the texts' folder name: never a script
    std::vector<std::string> asked;
    const int32_t count =
        dipscript_registry_load("data/dipscript/", [&](std::vector<std::string> &lines, const std::string &path) {
            asked.push_back(path);
            if (path.ends_with("broken"))
                return false;
            lines = {path, "[INITIAL_LOAD]", "[DIPSCRIPT:" + path.substr(path.rfind('/') + 1) + "]"};
            return true;
        });
    EXPECT_EQ(count, 2);
    EXPECT_EQ(asked,
              (std::vector<std::string>{"data/dipscript/A_first", "data/dipscript/b_second", "data/dipscript/broken"}));
    ASSERT_EQ(dipscript_registry.size(), 2u);
    EXPECT_EQ(dipscript_registry[0]->name, "A_first");
    EXPECT_EQ(dipscript_registry[1]->name, "b_second");
    EXPECT_EQ(dipscript_registry_load("data/none/", nullptr), 0);
}

TEST_F(Dipscript, AttachMakesRunningVariables) {
    dipscript_infost *info = script("meet", {[](meeting_contextst &) { return -1; }});
    info->variables.push_back(std::make_unique<test_var_declst>());
    info->variables.push_back(std::make_unique<test_var_declst>());
    active_dipscriptst active;
    EXPECT_FALSE(active_dipscript_attach(active, "nobody"));
    EXPECT_EQ(active.script, nullptr);
    ASSERT_TRUE(active_dipscript_attach(active, "meet"));
    EXPECT_EQ(active.script, info);
    EXPECT_EQ(active.current_step, 0);
    EXPECT_EQ(active.variables.size(), 2u);
}

TEST_F(Dipscript, FirstStepEndingFinishesInOneCall) {
    script("s", {[](meeting_contextst &) { return -1; }, [](meeting_contextst &) { return 0; }});
    active_dipscriptst active;
    ASSERT_TRUE(active_dipscript_attach(active, "s"));
    meeting_contextst context{0, &meeting_flags};
    EXPECT_TRUE(dipscript_run_steps(active, context));
    EXPECT_EQ(active.current_step, -1);
    EXPECT_EQ(meeting_flags, meeting_flag_script_done);
    EXPECT_EQ(step(1)->calls, 0);

    // A finished script only marks its meeting again.
    meeting_flags = 0;
    EXPECT_TRUE(dipscript_run_steps(active, context));
    EXPECT_EQ(meeting_flags, meeting_flag_script_done);
    EXPECT_EQ(step(0)->calls, 1);
}

TEST_F(Dipscript, WaitingStepRunsAgainNextCall) {
    int32_t answers = 0;
    script("s", {[](meeting_contextst &) { return 1; },
                 [&](meeting_contextst &c) {
                     if (answers == 0) {
                         c.flags |= meeting_context_waiting;
                         return dipscript_step_stay;
                     }
                     return 2;
                 },
                 [](meeting_contextst &) { return 7; }}); // out of the script: ends it
    active_dipscriptst active;
    ASSERT_TRUE(active_dipscript_attach(active, "s"));
    meeting_contextst context{0, &meeting_flags};
    EXPECT_FALSE(dipscript_run_steps(active, context));
    EXPECT_EQ(active.current_step, 1);
    EXPECT_EQ(meeting_flags, 0);
    EXPECT_FALSE(dipscript_run_steps(active, context)); // waiting is cleared, then set again
    EXPECT_EQ(step(1)->calls, 2);
    answers = 1;
    EXPECT_TRUE(dipscript_run_steps(active, context));
    EXPECT_EQ(active.current_step, -1);
    EXPECT_EQ(step(2)->calls, 1);
    EXPECT_EQ(meeting_flags, meeting_flag_script_done);
}

TEST_F(Dipscript, MeetingOverStopsWithoutFinishing) {
    script("s", {[](meeting_contextst &c) {
                     c.flags |= meeting_context_over;
                     return 1;
                 },
                 [](meeting_contextst &) { return -1; }});
    active_dipscriptst active;
    ASSERT_TRUE(active_dipscript_attach(active, "s"));
    meeting_contextst context{0, nullptr}; // no meeting record: nothing to mark
    EXPECT_TRUE(dipscript_run_steps(active, context));
    EXPECT_EQ(active.current_step, 1);
    EXPECT_EQ(step(1)->calls, 0);
}

TEST_F(Dipscript, StepIndexOutsideTheScriptEndsIt) {
    script("s", {[](meeting_contextst &) { return 0; }});
    for (int32_t bad : {5, -7}) {
        active_dipscriptst active;
        ASSERT_TRUE(active_dipscript_attach(active, "s"));
        active.current_step = bad;
        meeting_contextst context{0, &meeting_flags};
        EXPECT_TRUE(dipscript_run_steps(active, context));
        EXPECT_EQ(active.current_step, -1);
    }
    EXPECT_EQ(step(0)->calls, 0);
}

TEST_F(Dipscript, ScriptThatNeverWaitsIsEnded) {
    ScopedWorkDir dir;
    script("loop", {[](meeting_contextst &) { return 1; }, [](meeting_contextst &) { return 0; }});
    active_dipscriptst active;
    ASSERT_TRUE(active_dipscript_attach(active, "loop"));
    meeting_contextst context{0, &meeting_flags};
    EXPECT_TRUE(dipscript_run_steps(active, context));
    EXPECT_EQ(active.current_step, -1);
    EXPECT_EQ(step(0)->calls + step(1)->calls, dipscript_max_steps_per_call);
    EXPECT_EQ(dir.read("errorlog.txt"), "Diplomacy script loop does not wait at step 0, ended\r\n");
}
