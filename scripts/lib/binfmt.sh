# Sourced by the handheld scripts: runs a command in a private user and mount
# namespace with its own binfmt_misc, in which ARM programs start through
# qemu-user like native ones (needed when a program re-executes itself or is
# started by a shell script). The machine's own binfmt settings are untouched.
# Not a program of its own.

# with_arm_binfmt QEMU ROOT COMMAND...: ROOT is the tree qemu takes the ARM
# libraries from (QEMU_LD_PREFIX).
with_arm_binfmt() {
  local qemu="$1" root="$2"
  shift 2
  local qemu_path
  qemu_path="$(command -v "$qemu")" || {
    echo "$(basename "$0"): $qemu is missing: run scripts/install-deps.sh --cross" >&2
    exit 1
  }
  local magic mask
  case "$qemu" in
    qemu-aarch64)
      magic='\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
      mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff' ;;
    qemu-arm)
      magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x28\x00'
      mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff' ;;
    *) echo "with_arm_binfmt: unknown emulator $qemu" >&2; exit 2 ;;
  esac
  # F: qemu is opened now, so it need not be reachable from the program's view.
  local rule=":grovetide-$qemu:M::$magic:$mask:$qemu_path:F"
  QEMU_LD_PREFIX="$root" unshare --user --map-root-user --mount -- bash -c '
    set -euo pipefail
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null || {
      echo "this kernel gives no private binfmt_misc to an unprivileged namespace (Linux 6.7 or newer does)" >&2
      exit 1
    }
    printf "%s" "$1" > /proc/sys/fs/binfmt_misc/register
    shift
    exec "$@"' with_arm_binfmt "$rule" "$@"
}
