#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What a run has to say. Warnings and faults go to the standard error; trace lines only when asked for.
class Log {
public:
    enum class Echo { nothing, problems, everything };

    explicit Log(Echo echo = Echo::problems) : echo_(echo) {}

    void trace(std::string_view line);
    /// The same warning or fault is told once, however often it happens.
    void warn(std::string line);
    void fault(std::string line);

    /// The most recent trace lines, oldest first.
    const std::vector<std::string>& traces() const { return traces_; }
    const std::vector<std::string>& warnings() const { return warnings_; }
    const std::vector<std::string>& faults() const { return faults_; }

private:
    void tellOnce(std::vector<std::string>& told, std::string_view label, std::string line);

    Echo echo_;
    std::vector<std::string> traces_, warnings_, faults_;
};

}  // namespace platform
