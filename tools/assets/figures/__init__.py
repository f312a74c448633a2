"""What turns a body, a rig and a line of the cast into a skeleton. See docs/skeletons.md."""
