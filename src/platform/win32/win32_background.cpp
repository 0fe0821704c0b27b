/*
 * The constructor starts one worker thread that shares a Shared queue through a shared_ptr and
 * reports to a hidden message window of the constructing thread. post stores `done` under a fresh
 * id and queues the work. The worker runs jobs in queue order and posts kJobDone with the id,
 * which onMessage turns back into the stored `done`. The destructor sets stop, drops the queued
 * jobs and waits at most kEndWaitMs for the thread.
 */
#include "platform/win32/win32_background.h"

#include <windows.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "platform/win32/system_error.h"

namespace kip::platform::win32 {
namespace {

constexpr UINT kJobDone = WM_APP + 0x4B2;  // wparam: the job
constexpr DWORD kEndWaitMs = 2000;

}  // namespace

struct Win32Background::Shared {
  struct Job {
    std::uintptr_t id;
    std::function<void()> work;
  };
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> jobs;
  bool stop = false;
  HWND reportTo = nullptr;
};

namespace {

DWORD WINAPI Worker(void* parameter) {
  // The thread holds the queue for as long as it runs, also past its owner's end.
  std::unique_ptr<std::shared_ptr<Win32Background::Shared>> held(
      static_cast<std::shared_ptr<Win32Background::Shared>*>(parameter));
  auto& shared = **held;
  for (;;) {
    Win32Background::Shared::Job job;
    {
      std::unique_lock lock(shared.mutex);
      shared.wake.wait(lock, [&] { return shared.stop || !shared.jobs.empty(); });
      // Stop is checked before the queue, so jobs still queued when stop is set are never run.
      if (shared.stop) return 0;
      job = std::move(shared.jobs.front());
      shared.jobs.pop_front();
    }
    // A job keeps its own failures (it is written not to throw); nothing may end the thread.
    try {
      job.work();
    } catch (...) {
    }
    // The work's captures are released here, on the worker, before the report is posted.
    job.work = nullptr;
    PostMessageW(shared.reportTo, kJobDone, job.id, 0);
  }
}

}  // namespace

Win32Background::Win32Background(std::function<void(const std::string&)> onFailure)
    : shared_(std::make_shared<Shared>()),
      window_(
          [this](unsigned message, std::uintptr_t wparam, std::intptr_t, std::intptr_t& result) {
            result = 0;
            return onMessage(message, wparam);
          },
          std::move(onFailure)) {
  shared_->reportTo = reinterpret_cast<HWND>(window_.handle());
  // The worker gets its own heap copy of the shared_ptr. If the thread cannot start, that copy is
  // deleted here, since nothing else would delete it.
  auto* parameter = new std::shared_ptr<Shared>(shared_);
  thread_ = CreateThread(nullptr, 0, Worker, parameter, 0, nullptr);
  if (!thread_) {
    delete parameter;
    throw std::runtime_error("cannot start the background thread (" + LastErrorText() + ")");
  }
}

Win32Background::~Win32Background() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
    shared_->jobs.clear();
  }
  shared_->wake.notify_all();
  WaitForSingleObject(thread_, kEndWaitMs);
  CloseHandle(thread_);
}

void Win32Background::post(std::function<void()> work, std::function<void()> done) {
  // done_ is filled before the job is queued, so the report always finds its entry. Ids start at 1
  // and only grow.
  const std::uintptr_t id = nextJob_++;
  done_[id] = std::move(done);
  {
    std::lock_guard lock(shared_->mutex);
    shared_->jobs.push_back({id, std::move(work)});
  }
  shared_->wake.notify_one();
}

void Win32Background::pause(int ms) { Sleep(static_cast<DWORD>(ms)); }

bool Win32Background::onMessage(unsigned message, std::uintptr_t wparam) {
  if (message != kJobDone) return false;
  const auto found = done_.find(wparam);
  // A report whose id has no entry is still counted as handled.
  if (found == done_.end()) return true;
  auto done = std::move(found->second);
  done_.erase(found);
  if (done) done();
  return true;
}

}  // namespace kip::platform::win32
