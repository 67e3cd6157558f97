"""Turns the POV-Ray sources in art/ into the WebP pictures in assets/."""
