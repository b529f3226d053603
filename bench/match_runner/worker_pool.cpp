// Worker processes for the match runner: each takes every jobs-th match,
// runs it on its own headless game and writes one line per result into its
// pipe; the parent reads all pipes as lines arrive.
#include "bench/match_runner/worker_pool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// Spreads matches over forked processes and collects their results through one pipe per worker.
// RunMatches forks the workers; each one, in RunWorker, plays its share and sends every result
// through EncodeResult and WriteAll. The parent polls the pipes, cuts the bytes into lines,
// decodes them into the slot named by their index and calls onResult. Once all pipes have closed
// it collects the exit states and names the match a failed worker was on. WriteAll loops because
// write may take just part of the text.
void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

[[noreturn]] void RunWorker(const std::vector<MatchSpec>& matches, const std::string& packPath, int first,
                            int step, int fd) {
    const bool started = StartHeadlessGame(packPath);
    // With step 6, worker 1 plays matches 1, 7, 13 and so on. Each result is sent as soon as it
    // exists, so a later crash does not lose it.
    for (int i = first; started && i < static_cast<int>(matches.size()); i += step) {
        WriteAll(fd, EncodeResult(i, RunMatch(matches[i])));
    }
    StopHeadlessGame();
    close(fd);
    std::fflush(nullptr);
    // _exit skips the exit handlers and static destructors inherited from the parent, and it
    // flushes no stdio buffers, hence the fflush before it.
    _exit(started ? 0 : 1);
}

}  // namespace

// DecodeResult reads the fields back by position, so both must change together. Each combo list is
// preceded by its length.
std::string EncodeResult(int index, const MatchResult& r) {
    std::ostringstream out;
    out << index << ' ' << r.end << ' ' << r.winnerSlot << ' ' << r.winnerTeam << ' ' << r.frames << ' ' << r.rounds
        << ' ' << r.drawnRounds << ' ' << r.longestQuiet << ' ' << r.quietAtEnd;
    for (const std::vector<Combo>* list : {&r.combos, &r.unbrokenCombos}) {
        out << ' ' << list->size();
        for (const Combo& c : *list) {
            out << ' ' << c.damage << ' ' << c.hits << ' ' << c.attackerLevel << ' ' << c.attackerChara << ' '
                << c.source;
        }
    }
    for (int chara = 0; chara < 8; ++chara) {
        for (int s = 0; s < SOURCE_COUNT; ++s) out << ' ' << r.sourceDamage[chara][s] << ' ' << r.sourceHits[chara][s];
    }
    std::string problem = r.problem;
    for (char& ch : problem) {
        // A newline ends a record, so one inside the problem text would cut it in two.
        if (ch == '\n') ch = ' ';
    }
    out << " |" << problem << '\n';
    return out.str();
}

bool DecodeResult(const std::string& line, int& index, MatchResult& r) {
    // The numbers before the separator contain no bar, so the first match is the separator even if
    // the problem text has one too.
    const size_t bar = line.find(" |");
    if (bar == std::string::npos) return false;
    std::istringstream in(line.substr(0, bar));
    int end = 0;
    in >> index >> end >> r.winnerSlot >> r.winnerTeam >> r.frames >> r.rounds >> r.drawnRounds >> r.longestQuiet >>
        r.quietAtEnd;
    r.end = static_cast<MatchEnd>(end);
    for (std::vector<Combo>* list : {&r.combos, &r.unbrokenCombos}) {
        size_t n = 0;
        in >> n;
        // After a failed read the list is emptied instead of being sized by a count that was not
        // read.
        list->resize(in ? n : 0);
        for (Combo& c : *list) in >> c.damage >> c.hits >> c.attackerLevel >> c.attackerChara >> c.source;
    }
    for (int chara = 0; chara < 8; ++chara) {
        for (int s = 0; s < SOURCE_COUNT; ++s) in >> r.sourceDamage[chara][s] >> r.sourceHits[chara][s];
    }
    r.problem = line.substr(bar + 2);
    // A stream stays failed after its first bad read, so this one test covers every field above.
    return !in.fail();
}

bool RunMatches(const std::vector<MatchSpec>& matches, const std::string& packPath, int jobs,
                std::vector<MatchResult>& results, void (*onResult)(int index, const MatchResult&)) {
    // A match whose worker died before it reported stays marked as lost.
    MatchResult lost;
    lost.end = END_LOST;
    // runner_main.cpp prints only problems that begin with "its worker", so this text, which
    // begins differently, stays out of the error list.
    lost.problem = "not run: its worker was lost before it";
    results.assign(matches.size(), lost);
    if (jobs <= 1) {
        if (!StartHeadlessGame(packPath)) return false;
        for (size_t i = 0; i < matches.size(); ++i) {
            results[i] = RunMatch(matches[i]);
            if (onResult) onResult(static_cast<int>(i), results[i]);
        }
        StopHeadlessGame();
        return true;
    }

    // Output still buffered at the fork would be copied into each child and printed again by its
    // flush.
    std::fflush(nullptr);
    std::vector<pollfd> pipes;
    std::vector<pid_t> workers;
    // There are no more workers than matches, so each has at least one to play.
    for (int w = 0; w < jobs && w < static_cast<int>(matches.size()); ++w) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            close(fds[0]);
            // The child inherited the read ends of the earlier workers' pipes and needs none of
            // them.
            for (const pollfd& p : pipes) close(p.fd);
            RunWorker(matches, packPath, w, jobs, fds[1]);
        }
        // The parent must drop its copy of the write end, or the read below would not see end of
        // file when the worker exits.
        close(fds[1]);
        pipes.push_back({fds[0], POLLIN, 0});
        workers.push_back(pid);
    }

    // A read can stop in the middle of a line, so the unfinished rest is kept per worker until
    // more bytes arrive.
    std::vector<std::string> pending(pipes.size());
    size_t open = pipes.size();
    bool ok = true;
    while (open > 0) {
        if (poll(pipes.data(), pipes.size(), -1) < 0) break;
        for (size_t w = 0; w < pipes.size(); ++w) {
            // poll ignores negative descriptors, which is how finished pipes stay in the array
            // without shifting the others. A hang-up is read like data, since bytes may still be
            // waiting.
            if (pipes[w].fd < 0 || !(pipes[w].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[65536];
            const ssize_t n = read(pipes[w].fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(pipes[w].fd);
                pipes[w].fd = -1;
                --open;
                continue;
            }
            pending[w].append(buffer, static_cast<size_t>(n));
            size_t newline;
            while ((newline = pending[w].find('\n')) != std::string::npos) {
                int index = -1;
                MatchResult r;
                // The index comes from the text, so it is checked before it selects a slot.
                if (DecodeResult(pending[w].substr(0, newline), index, r) && index >= 0 &&
                    index < static_cast<int>(results.size())) {
                    results[index] = r;
                    // Calls follow the order of arrival, which can differ from list order.
                    if (onResult) onResult(index, r);
                } else {
                    ok = false;
                }
                pending[w].erase(0, newline + 1);
            }
        }
    }
    for (size_t w = 0; w < workers.size(); ++w) {
        int status = 0;
        waitpid(workers[w], &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
        ok = false;
        // The worker runs its share in order: the first match of it without a
        // result is the one it was running.
        for (size_t i = w; i < results.size(); i += workers.size()) {
            // With 4 workers and 10 matches, worker 1 has 1, 5 and 9. If it reported just 1, match
            // 5 gets the new text and the break leaves 9 as not run.
            if (results[i].end != END_LOST) continue;
            results[i].problem = WIFSIGNALED(status)
                                     ? "its worker was killed by signal " + std::to_string(WTERMSIG(status)) +
                                           " while running it"
                                     : "its worker stopped with status " + std::to_string(WEXITSTATUS(status)) +
                                           " before reporting it";
            break;
        }
    }
    return ok;
}
