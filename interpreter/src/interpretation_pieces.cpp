#include "interpretation_pieces.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "piece_state.h"

namespace nyplot {
namespace {

// Each worker gets several pieces, so that one slow piece does not keep the
// others waiting.
constexpr int64_t kPiecesPerWorker = 4;
constexpr int64_t kSmallestPiece = 256 << 10;
constexpr int64_t kLargestPiece = 16 << 20;
// The plot before the first piece, interpreted in one go: where plots set
// up pens, scaling and character sizes.
constexpr int64_t kPrologueBytes = 64 << 10;
// How far after a planned cut a command start is looked for.
constexpr std::size_t kCutSearch = 64 << 10;
// A piece whose last command runs this far past its end (a label that
// never ends, one endless pair list) is left to the run.
constexpr int64_t kReadPastEnd = 4 << 20;

struct PieceBounds {
  int64_t begin;     // a command starts here
  int64_t lead;      // where its worker starts reading, at or before `begin`
  int64_t previous;  // the begin of the piece before: the long way in
  int64_t end;       // the next piece's begin, or kNoStop
};

// How well a piece can begin with the command at bytes[at...]: best with
// the start of a polygon, which is outside any; then with a pen or a pen-up
// move to a point; then with a move to a point. The rest may be anything.
int cut_rank(const unsigned char* bytes, std::size_t at, std::size_t n) {
  while (at < n && (bytes[at] == '\n' || bytes[at] == '\r' || bytes[at] == ' ')) ++at;
  if (at + 3 >= n) return 0;
  const unsigned char m0 = bytes[at], m1 = bytes[at + 1], p0 = bytes[at + 2], p1 = bytes[at + 3];
  if (m0 == 'P' && m1 == 'M' && p0 == '0') return 3;
  const bool number = (p0 >= '0' && p0 <= '9') || p0 == '-';
  if ((m0 == 'S' && m1 == 'P') || (m0 == 'P' && m1 == 'U' && number)) return 2;
  if (m0 == 'P' && ((m1 == 'A' && number) || (m1 == 'E' && (p0 == '=' || (p0 == '<' && p1 == '='))))) return 1;
  return 0;
}

enum class CutChoice { First, Best };

// An offset in [from, from + search) where, after a ';', a command very
// likely starts: the first there, or the first that sets the pen or the
// polygon afresh, or failing that the first of the best rank; -1 where
// there is none. Only likely: a ';' inside a label's text looks the same,
// and such a cut is found out later.
int64_t command_start_after(const PlotStream& in, int64_t from, std::size_t search, CutChoice choice) {
  if (from <= 0) return -1;
  const std::size_t size = search + 8;
  const auto bytes = std::make_unique_for_overwrite<unsigned char[]>(size);
  const std::size_t n = in.read_at(from - 1, bytes.get(), size);
  const std::size_t end = std::min(n, search + 1);
  int64_t best = -1;
  int bestRank = -1;
  for (std::size_t i = 0; i + 1 < end;) {
    const auto* semicolon = static_cast<const unsigned char*>(std::memchr(bytes.get() + i, ';', end - 1 - i));
    if (semicolon == nullptr) break;
    i = static_cast<std::size_t>(semicolon - bytes.get()) + 1;
    const unsigned char c = bytes[i];
    if (!((c >= 'A' && c <= 'Z') || c == '\n' || c == '\r' || c == ' ')) continue;
    const int rank = choice == CutChoice::Best ? cut_rank(bytes.get(), i, n) : 3;
    if (rank <= bestRank) continue;
    best = from - 1 + static_cast<int64_t>(i);
    bestRank = rank;
    if (rank >= 2) break;
  }
  return best;
}

// Where the pieces of a plot lie, planned a few at a time: a plot whose
// first pieces show it cannot be taken apart is read no further here.
class PiecePlan {
 public:
  PiecePlan(const PlotStream& in, int64_t plotStart, int64_t size, const PieceSettings& settings, int workers)
      : in_(in),
        size_(size),
        leadBytes_(settings.leadBytes),
        pieceBytes_(settings.pieceBytes > 0 ? settings.pieceBytes
                                            : std::clamp((size - plotStart) / (workers * kPiecesPerWorker),
                                                         kSmallestPiece, kLargestPiece)),
        // Pieces keep near the size planned.
        search_(static_cast<std::size_t>(std::min<int64_t>(kCutSearch, pieceBytes_ / 2 + 1))),
        // The prologue and the first piece are short: this thread
        // interprets them before the workers start.
        shortPiece_(std::min(pieceBytes_, kPrologueBytes)),
        plotStart_(plotStart),
        planned_(plotStart + shortPiece_) {}

  // Plans on until there are `count` pieces or the plot has no more.
  const std::vector<PieceBounds>& extend(std::size_t count) {
    while (pieces_.size() < count && planned_ < size_) {
      const int64_t begin = command_start_after(in_, planned_, search_, CutChoice::Best);
      if (begin < 0 || begin >= size_) {
        planned_ += pieceBytes_;
        continue;
      }
      const int64_t previous = pieces_.empty() ? plotStart_ : pieces_.back().begin;
      const int64_t leadFrom = std::max(previous + 1, begin - leadBytes_);
      // The longer the way in, the more of the plot's state it picks up.
      int64_t lead =
          command_start_after(in_, leadFrom, static_cast<std::size_t>(begin - leadFrom + 1), CutChoice::First);
      if (lead < 0 || lead > begin) lead = begin;
      if (!pieces_.empty()) pieces_.back().end = begin;
      pieces_.push_back({begin, lead, previous, kNoStop});
      planned_ = begin + (pieces_.size() == 1 ? shortPiece_ : pieceBytes_);
    }
    return pieces_;
  }

 private:
  const PlotStream& in_;
  const int64_t size_;
  const int64_t leadBytes_;
  const int64_t pieceBytes_;
  const std::size_t search_;
  const int64_t shortPiece_;
  const int64_t plotStart_;
  int64_t planned_;
  std::vector<PieceBounds> pieces_;
};

// A state a piece may start from, and where the plot stands in it.
struct Guess {
  std::shared_ptr<const InterpreterState> state;
  int64_t at = 0;
  int generation = 0;
};

struct PieceOutcome {
  MemoryPool pool;
  std::unique_ptr<InterpreterState> state;
  CommandsEnd end = CommandsEnd::Finished;
  int64_t stoppedAt = 0;
};

// One piece interpreted apart from the run, from a guess of its state: the
// way in, then the piece itself.
class PieceInterpretation {
 public:
  PieceInterpretation(const Interpreter& run, PlotStream::SharedFile file, const PieceBounds& bounds,
                      const Guess& guess, bool longLead, const PieceSettings& settings, const StopSignal* stop)
      : run_(run),
        bounds_(bounds),
        budget_(settings.ownLines, run.cancel),
        stop_(stop),
        state_(piece_state(*guess.state, leadPool_, budget_)),
        reader_{in_, state_->commandBuffer, state_->labelTerminator, run.option, &state_->rasterPatterns} {
    in_.read_shared(file);
    in_.watch(run.cancel);
    if (bounds.end != kNoStop) in_.limit_reading_to(bounds.end + kReadPastEnd);
    // A guess made where the piece begins needs no way in; the long way
    // goes through the whole piece before, or from where the guess was
    // made, if that is nearer.
    const int64_t longWay = std::max(bounds.previous, std::min(guess.at, bounds.begin));
    in_.resume_at(guess.at == bounds.begin ? bounds.begin : longLead ? longWay : bounds.lead);
  }

  // Reads the way in: true when it arrives on the piece's first command.
  // A polygon open there would have its start among the run's objects.
  bool lead_in() {
    Interpreter lead{in_, leadPool_, *state_, run_.option, run_.cancel};
    const CommandsEnd end = interpret_commands(lead, reader_, bounds_.begin, stop_);
    return end == CommandsEnd::Stopped && in_.tell() == bounds_.begin && !state_->polygon.open && !abandoned();
  }

  // The piece's state where it begins.
  const InterpreterState& state() const { return *state_; }

  // The piece itself, from its first command on; null when it did not end
  // where the next piece begins as the run would have read it.
  std::unique_ptr<PieceOutcome> interpret() {
    auto outcome = std::make_unique<PieceOutcome>();
    restart_objects(*state_, outcome->pool, budget_);
    state_->piece.counting = true;
    Interpreter own{in_, outcome->pool, *state_, run_.option, run_.cancel};
    outcome->end = interpret_commands(own, reader_, bounds_.end, stop_);
    outcome->stoppedAt = in_.tell();
    if (abandoned() || in_.reached_limit() || in_.read_error() != 0) return nullptr;
    outcome->state = std::move(state_);
    return outcome;
  }

 private:
  bool abandoned() const { return stop_ != nullptr && stop_->raised(); }

  const Interpreter& run_;
  const PieceBounds bounds_;
  const RunBudget budget_;
  const StopSignal* stop_;
  MemoryPool leadPool_;
  std::unique_ptr<InterpreterState> state_;
  PlotStream in_;
  CommandReader reader_;
};

struct Piece {
  enum class Stage { Waiting, Running, AtBegin, Done, Failed, Settled };

  PieceBounds bounds{};
  Stage stage = Stage::Waiting;
  // The attempt under way, which its worker carries on with while this
  // holds its number; results of an earlier attempt do not count.
  std::atomic<int> attempt{0};
  int guessGeneration = -1;
  // The piece's state where it begins, and what it made from there.
  std::unique_ptr<InterpreterState> atBegin;
  std::unique_ptr<PieceOutcome> outcome;
};

class PieceWork {
 public:
  // The run stands at the start of the second piece; this thread
  // interprets that piece too, and the workers the rest.
  PieceWork(Interpreter& run, const std::vector<PieceBounds>& bounds, int workers, const PieceSettings& settings)
      : run_(run), settings_(settings), file_(run.in.shared_file()), pieces_(bounds.size()) {
    for (std::size_t i = 0; i < bounds.size(); ++i) pieces_[i].bounds = bounds[i];
    pieces_[0].stage = pieces_[1].stage = Piece::Stage::Settled;
    guess_ = {std::make_shared<const InterpreterState>(run.state), run.in.tell(), 0};
    // Starting a thread takes a while: the first worker starts the others,
    // while this thread gets on with its piece.
    threads_.resize(static_cast<std::size_t>(std::min<int>(workers, static_cast<int>(pieces_.size()) - 2)));
    threads_[0] = std::thread([this] {
      // Where the system gives no more threads, fewer do the work.
      try {
        for (std::size_t i = 1; i < threads_.size(); ++i) threads_[i] = std::thread([this] { work(); });
      } catch (const std::system_error&) {
      }
      work();
    });
  }

  ~PieceWork() {
    stop_all();
    // The first worker has started the others before it ends.
    threads_[0].join();
    for (std::size_t i = 1; i < threads_.size(); ++i)
      if (threads_[i].joinable()) threads_[i].join();
  }

  PieceWork(const PieceWork&) = delete;
  PieceWork& operator=(const PieceWork&) = delete;

  // Goes through the plot in order from the second piece, taking every
  // piece that fits.
  Interpretation drive(CommandReader& reader) {
    int misfits = 0;
    for (std::size_t i = 1; i < pieces_.size(); ++i) {
      const PieceBounds bounds = pieces_[i].bounds;
      if (run_.cancel != nullptr && run_.cancel->requested()) return Interpretation::Finished;
      if (i > 1 && misfits < settings_.misfitsBeforeGivingUp && run_.in.tell() == bounds.begin) {
        CommandsEnd end = CommandsEnd::Stopped;
        const Fit fit = take(i, end);
        if (fit == Fit::Taken) {
          misfits = 0;
          if (settings_.counts != nullptr) ++settings_.counts->taken;
          if (end != CommandsEnd::Stopped) return as_interpretation(end);
          continue;
        }
        if (fit == Fit::OtherState && ++misfits == settings_.misfitsBeforeGivingUp) stop_all();
        if (fit == Fit::OtherState && misfits < settings_.misfitsBeforeGivingUp) guess_again(i);
      } else {
        settle(i);
      }
      // This piece the hard way.
      const CommandsEnd end = interpret_commands(run_, reader, bounds.end);
      if (end != CommandsEnd::Stopped) return as_interpretation(end);
    }
    return Interpretation::Finished;
  }

 private:
  enum class Fit {
    Taken,       // the run has taken the piece over and stands at its end
    OtherState,  // the run reached the piece in another state than it assumed
    Unusable,    // the piece could not be interpreted on its own
  };

  // Takes the piece over if it fits where the run stands; `end` is then
  // how the piece ended.
  Fit take(std::size_t index, CommandsEnd& end) {
    Piece& piece = pieces_[index];
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return piece.stage != Piece::Stage::Waiting && piece.stage != Piece::Stage::Running; });
    if (piece.stage == Piece::Stage::Failed) {
      settle(piece);
      return Fit::Unusable;
    }
    if (!same_carried_state(run_.state, *piece.atBegin)) {
      settle(piece);
      return Fit::OtherState;
    }
    changed_.wait(lock, [&] { return piece.stage == Piece::Stage::Done || piece.stage == Piece::Stage::Failed; });
    std::unique_ptr<PieceOutcome> outcome = std::move(piece.outcome);
    settle(piece);
    lock.unlock();
    if (!outcome || !piece_stands_alone(run_.state, *outcome->state)) return Fit::Unusable;
    take_over_piece(run_.state, run_.pool, *outcome->state, outcome->pool);
    end = outcome->end;
    if (end == CommandsEnd::Stopped) run_.in.resume_at(outcome->stoppedAt);
    return Fit::Taken;
  }

  // A piece the run interprets itself: its worker may stop.
  void settle(std::size_t index) {
    const std::lock_guard lock(mutex_);
    settle(pieces_[index]);
  }
  static void settle(Piece& piece) {
    abandon(piece);
    piece.stage = Piece::Stage::Settled;
    piece.atBegin.reset();
    piece.outcome.reset();
  }

  // The run's state at the start of piece `index` did not match the
  // guess: the pieces after it start again from that state, which is
  // closer to theirs than any guess made before.
  void guess_again(std::size_t index) {
    settle(index);
    std::shared_ptr<const InterpreterState> state;
    try {
      state = std::make_shared<const InterpreterState>(run_.state);
    } catch (const std::bad_alloc&) {
      // Too little memory for a guess is too little for more pieces.
      return stop_all();
    }
    const std::lock_guard lock(mutex_);
    guess_ = {std::move(state), pieces_[index].bounds.begin, guess_.generation + 1};
    // The short way in missed a pen or setting chosen further back, which
    // the piece before holds, if any does.
    longLeads_ = true;
    for (std::size_t i = index + 1; i < pieces_.size(); ++i) {
      Piece& piece = pieces_[i];
      if (piece.stage == Piece::Stage::Waiting || piece.guessGeneration >= guess_.generation) continue;
      abandon(piece);
      piece.stage = Piece::Stage::Waiting;
      piece.atBegin.reset();
      piece.outcome.reset();
    }
    changed_.notify_all();
  }

  void stop_all() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
      for (Piece& piece : pieces_) settle(piece);
    }
    changed_.notify_all();
  }

  void work() {
    for (;;) {
      std::unique_lock lock(mutex_);
      Piece* piece = nullptr;
      changed_.wait(lock, [&] {
        if (stop_) return true;
        for (Piece& p : pieces_)
          if (p.stage == Piece::Stage::Waiting) {
            piece = &p;
            return true;
          }
        return false;
      });
      if (stop_) return;
      piece->stage = Piece::Stage::Running;
      const int attempt = ++nextAttempt_;
      piece->attempt.store(attempt);
      piece->guessGeneration = guess_.generation;
      const Guess guess = guess_;
      const PieceBounds bounds = piece->bounds;
      const bool longLead = longLeads_;
      lock.unlock();
      const StopSignal stop{&piece->attempt, attempt};
      interpret_piece(*piece, attempt, bounds, guess, longLead, &stop);
    }
  }

  // Stops the attempt under way: none holds the number 0.
  static void abandon(Piece& piece) { piece.attempt.store(0); }

  // Publishes what an attempt reached, unless a newer attempt or the run
  // has taken the piece over meanwhile.
  template <class Change>
  bool publish(Piece& piece, int attempt, Change change) {
    {
      const std::lock_guard lock(mutex_);
      if (piece.attempt.load() != attempt || piece.stage == Piece::Stage::Settled ||
          piece.stage == Piece::Stage::Waiting)
        return false;
      change();
    }
    changed_.notify_all();
    return true;
  }

  void fail(Piece& piece, int attempt) {
    publish(piece, attempt, [&] { piece.stage = Piece::Stage::Failed; });
  }

  void interpret_piece(Piece& piece, int attempt, const PieceBounds& bounds, const Guess& guess, bool longLead,
                       const StopSignal* stop) {
    // An attempt that fails in any way leaves the piece to the run, which
    // then meets the same trouble itself, where it belongs.
    try {
      PieceInterpretation interpretation(run_, file_, bounds, guess, longLead, settings_, stop);
      if (!interpretation.lead_in()) return fail(piece, attempt);
      auto atBegin = std::make_unique<InterpreterState>(interpretation.state());
      const bool current = publish(piece, attempt, [&] {
        piece.atBegin = std::move(atBegin);
        piece.stage = Piece::Stage::AtBegin;
      });
      if (!current) return;
      std::unique_ptr<PieceOutcome> outcome = interpretation.interpret();
      if (!outcome) return fail(piece, attempt);
      publish(piece, attempt, [&] {
        piece.outcome = std::move(outcome);
        piece.stage = Piece::Stage::Done;
      });
    } catch (const PoolExhausted&) {
      fail(piece, attempt);
    } catch (const std::exception&) {
      fail(piece, attempt);
    }
  }

  Interpreter& run_;
  const PieceSettings& settings_;
  const PlotStream::SharedFile file_;
  std::vector<Piece> pieces_;
  std::mutex mutex_;
  std::condition_variable changed_;
  Guess guess_;
  // Once a piece was reached in another state than its short way in led
  // to, the pieces read the whole piece before them on their way in.
  bool longLeads_ = false;
  int nextAttempt_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

// Whether the pieces of this plot can be taken apart: the second piece,
// read into from the state the first one began in, arrives in the state
// the run has there. Plots whose every move is relative to the one before,
// or that carry labels over every cut, are then read in one go without a
// worker started in vain.
bool pieces_stand_alone(const Interpreter& run, const Guess& first, const PieceBounds& second,
                        const PieceSettings& settings) {
  try {
    PieceInterpretation probe(run, run.in.shared_file(), second, first, false, settings, nullptr);
    return probe.lead_in() && same_carried_state(run.state, probe.state());
  } catch (const PoolExhausted&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

int machine_workers() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

Interpretation interpret_in_pieces(Interpreter& run, CommandReader& reader, int64_t plotStart) {
  const PieceSettings& settings = *run.pieces;
  const int workers = settings.workers > 0 ? settings.workers : machine_workers();
  const int64_t size = run.in.size();
  if (workers < 2 || size - plotStart < settings.smallestPlot)
    return as_interpretation(interpret_commands(run, reader, kNoStop));
  PiecePlan plan(run.in, plotStart, size, settings, workers);
  const std::vector<PieceBounds>& first = plan.extend(3);
  if (first.size() < 3) return as_interpretation(interpret_commands(run, reader, kNoStop));
  // The plot before the first piece and the first piece, in one go; the
  // state where the first one begins is the guess that the second is
  // tried with.
  CommandsEnd end = interpret_commands(run, reader, first[0].begin);
  if (end != CommandsEnd::Stopped) return as_interpretation(end);
  const Guess guess{std::make_shared<const InterpreterState>(run.state), first[0].begin, 0};
  end = interpret_commands(run, reader, first[1].begin);
  if (end != CommandsEnd::Stopped) return as_interpretation(end);
  if (run.in.tell() != first[1].begin || (settings.tryFirst && !pieces_stand_alone(run, guess, first[1], settings)))
    return as_interpretation(interpret_commands(run, reader, kNoStop));
  const std::vector<PieceBounds>& pieces = plan.extend(SIZE_MAX);
  if (settings.counts != nullptr) settings.counts->planned = static_cast<int>(pieces.size()) - 2;
  std::optional<PieceWork> work;
  try {
    work.emplace(run, pieces, workers, settings);
  } catch (const std::system_error&) {
    // No thread to be had: the plot in one go, as always.
    return as_interpretation(interpret_commands(run, reader, kNoStop));
  }
  return work->drive(reader);
}

}  // namespace nyplot
