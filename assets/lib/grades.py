"""The seven grades, D to SSR, and the colour in which each is painted."""

GRADES = [('D', '#cbcbcb'), ('C', '#5fe02e'), ('B', '#2f7bff'), ('A', '#b53cff'), ('S', '#ffd300'), ('SR', '#ff7a1f'),
          ('SSR', '#ff2a3a')]
